#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelmor {

class SettingTab;

/// Asks for one tab of the settings window.
class TabButton : public Engine::Component {
public:
    static void Describe(Engine::Type<TabButton>& type);

    /// In addition to those it has.
    void SetButtonCallback(Engine::Callback<SettingTab*> callback) { onClickCallback.Add(std::move(callback)); }
    void ResetButtonCallback() { onClickCallback.Clear(); }

protected:
    void OnCreated() override;

private:
    void OnClickHandler() const;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<SettingTab> associateSettingTab;
    bool disableOnMobile = false;
    Engine::Event<SettingTab*> onClickCallback;
};

}  // namespace Kelmor
