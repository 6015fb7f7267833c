#pragma once

#include "engine/scene/Component.h"
#include "orvex/channel/ChannelList.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvex {
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// Raises a channel when its button is clicked, and lets other channels lock and unlock the button.
class BaseUIButton : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseUIButton>& type);

    void EnableButton() const { ToggleEnableButton(true, instantWhenToggleEnable); }
    void DisableButton() const { ToggleEnableButton(false, instantWhenToggleEnable); }
    /// `isInstant` skips the fade between the two looks.
    void ToggleEnableButton(bool isEnabled, bool isInstant) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnClick() const;

    Engine::Ref<Engine::Button> button;
    bool unselectAfterClick = true;
    bool instantWhenToggleEnable = true;
    Engine::Ref<Orvex::VoidEventChannelSO> onClickChannel;
    Orvex::ChannelList<> enableChannelList;
    Orvex::ChannelList<> disableChannelList;
};

}  // namespace Kelmor
