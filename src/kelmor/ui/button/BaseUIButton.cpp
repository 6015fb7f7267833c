/*
 * Links a button widget to event channels in both directions. A click goes out on one optional
 * channel, while two lists of channels come in and switch whether the button can be clicked. The
 * incoming links last from OnCreated to OnDestroyed.
 */
#include "kelmor/ui/button/BaseUIButton.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/ui/EventSystemUtils.h"

namespace Kelmor {

ENGINE_REGISTER(BaseUIButton);

void BaseUIButton::Describe(Engine::Type<BaseUIButton>& type) {
    type.Required("button", &BaseUIButton::button)
        .Field("unselectAfterClick", &BaseUIButton::unselectAfterClick)
        .Field("instantWhenToggleEnable", &BaseUIButton::instantWhenToggleEnable)
        .Field("onClickChannel", &BaseUIButton::onClickChannel)
        .Field("enableChannelList", &BaseUIButton::enableChannelList)
        .Field("disableChannelList", &BaseUIButton::disableChannelList)
        .Action("EnableButton", &BaseUIButton::EnableButton)
        .Action("DisableButton", &BaseUIButton::DisableButton);
}

void BaseUIButton::ToggleEnableButton(bool isEnabled, bool isInstant) const {
    button->SetInteractable(isEnabled);
    // Without the snap the widget changes its look in its own way, so only the look is affected;
    // the lock itself is already in place.
    if (isInstant) button->SnapLook();
}

void BaseUIButton::OnCreated() {
    button->onClick.AddListener({this, &BaseUIButton::OnClick});
    Orvex::RegisterOnAll(enableChannelList, Engine::Callback<>{this, &BaseUIButton::EnableButton});
    Orvex::RegisterOnAll(disableChannelList, Engine::Callback<>{this, &BaseUIButton::DisableButton});
}

void BaseUIButton::OnDestroyed() {
    // These callbacks are built anew, so each must name the same object and method as in OnCreated
    // to match the one registered there.
    Orvex::RemoveFromAll(enableChannelList, Engine::Callback<>{this, &BaseUIButton::EnableButton});
    Orvex::RemoveFromAll(disableChannelList, Engine::Callback<>{this, &BaseUIButton::DisableButton});
}

void BaseUIButton::OnClick() const {
    if (onClickChannel) onClickChannel->RaiseEvent();
    // Comes after the channel, so its listeners run before the button loses the selection.
    if (unselectAfterClick) Orvex::EventSystemUtils::UnselectFromEventSystem(&button->GetObject());
}

}  // namespace Kelmor
