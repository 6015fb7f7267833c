#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kelmor {

class SettingTab;
class TabButton;

/// The tab buttons of the settings window, handled as one.
class TabButtonContainer : public Engine::Component {
public:
    static void Describe(Engine::Type<TabButtonContainer>& type);

    void SetTabButtonCallback(const Engine::Callback<SettingTab*>& callback) const;
    void ResetTabButtonCallback() const;

private:
    std::vector<Engine::Ref<TabButton>> tabButtons;
};

}  // namespace Kelmor
