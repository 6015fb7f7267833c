/*
 * Drives a two-state button: a click flips the state, and SetState swaps the icon and invokes the
 * event of the new state. Creation runs the same path once, so the icon and whatever is wired to
 * the events agree with the starting state. Channels can lock and unlock the button without
 * touching that state.
 */
#include "kelmor/ui/button/ShowHideUIButton.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"

namespace Kelmor {

ENGINE_REGISTER(ShowHideUIButton);

void ShowHideUIButton::Describe(Engine::Type<ShowHideUIButton>& type) {
    type.Required("button", &ShowHideUIButton::button)
        .Required("iconImage", &ShowHideUIButton::iconImage)
        .Required("showSprite", &ShowHideUIButton::showSprite)
        .Required("hideSprite", &ShowHideUIButton::hideSprite)
        .Field("enableChannelList", &ShowHideUIButton::enableChannelList)
        .Field("disableChannelList", &ShowHideUIButton::disableChannelList)
        .Field("OnShow", &ShowHideUIButton::OnShow)
        .Field("OnHide", &ShowHideUIButton::OnHide)
        .Field("isShow", &ShowHideUIButton::isShow)
        .Action("SetState", &ShowHideUIButton::SetState)
        .Action("ToggleState", &ShowHideUIButton::ToggleState)
        .Action("EnableButton", &ShowHideUIButton::EnableButton)
        .Action("DisableButton", &ShowHideUIButton::DisableButton);
}

void ShowHideUIButton::SetState(bool show) {
    // Stored before the event, so a handler that calls ToggleState starts from the new state.
    // There is no test for an unchanged state: SetState(true) twice invokes OnShow twice.
    isShow = show;
    // The icon is the opposite of the state: SetState(true) puts up hideSprite, because the next
    // click will hide.
    iconImage->SetSprite(show ? hideSprite : showSprite);
    (show ? OnShow : OnHide).Invoke();
}

void ShowHideUIButton::OnCreated() {
    button->onClick.AddListener({this, &ShowHideUIButton::ToggleState});
    // Invokes OnShow or OnHide without a click.
    SetState(isShow);
    Orvex::RegisterOnAll(enableChannelList, Engine::Callback<>{this, &ShowHideUIButton::EnableButton});
    Orvex::RegisterOnAll(disableChannelList, Engine::Callback<>{this, &ShowHideUIButton::DisableButton});
}

void ShowHideUIButton::OnDestroyed() {
    Orvex::RemoveFromAll(enableChannelList, Engine::Callback<>{this, &ShowHideUIButton::EnableButton});
    Orvex::RemoveFromAll(disableChannelList, Engine::Callback<>{this, &ShowHideUIButton::DisableButton});
}

void ShowHideUIButton::SetInteractable(bool interactable) const {
    button->SetInteractable(interactable);
    button->SnapLook();
}

}  // namespace Kelmor
