/*
 * Moves a set of keys between two parents and gives them a fixed anchored position under each.
 * Both positions are measured once, in OnStarted, and used from then on. A separate flag decides
 * whether the cash key answers, and a click that counts is passed on through a channel.
 */
#include "kelmor/cashier/window/ToggleCashAndInspectButton.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/offense/inspection/OffenseToggleUI.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(ToggleCashAndInspectButton);

void ToggleCashAndInspectButton::Describe(Engine::Type<ToggleCashAndInspectButton>& type) {
    using Self = ToggleCashAndInspectButton;
    type.Field("offenseToggleUI", &Self::offenseToggleUI)
        .Required("toggleCashButton", &Self::toggleCashButton)
        .Required("showHideButton", &Self::showHideButton)
        .Required("onToggleCashClickChannel", &Self::onToggleCashClickChannel)
        .Required("checkModeFrameParent", &Self::checkModeFrameParent)
        .Required("cashWindowParent", &Self::cashWindowParent)
        .Field("isToggleCashButtonActive", &Self::isToggleCashButtonActive)
        .Action("SetParentToCashWindow", &Self::SetParentToCashWindow)
        .Action("SetParentToCheckModeFrame", &Self::SetParentToCheckModeFrame)
        .Action("SetActiveToggleCashButton", &Self::SetActiveToggleCashButton)
        .Action("OnToggleCashClick", &Self::OnToggleCashClick);
}

void ToggleCashAndInspectButton::SetParentToCashWindow() const {
    GetObject().SetParent(cashWindowParent.Get());
    GetObject().MoveToBack();
    // This position is known only once OnStarted has run.
    GetTransform().SetAnchoredPosition(positionOnCashier);
}

void ToggleCashAndInspectButton::SetParentToCheckModeFrame() const {
    GetObject().SetParent(checkModeFrameParent.Get());
    // During OnStarted the frame position is not yet known. Setting it here would overwrite the
    // very position that OnStarted reads next.
    if (hasInitialize) GetTransform().SetAnchoredPosition(positionOnFrame);
}

void ToggleCashAndInspectButton::SetActiveToggleCashButton(bool isActive) {
    isToggleCashButtonActive = isActive;
    toggleCashButton->SetInteractable(isActive);
    showHideButton->SetInteractable(isActive);
}

void ToggleCashAndInspectButton::SetActiveInspectButton(const std::vector<Engine::Ref<GuideSO>>& guideList) const {
    // This reference is optional, so without it the call does nothing.
    if (offenseToggleUI) offenseToggleUI->TryToSetActiveToggle(guideList);
}

void ToggleCashAndInspectButton::OnToggleCashClick() const {
    // The method is also a wired action, which can call it without going through the button, so a
    // disabled button alone would not stop it.
    if (!isToggleCashButtonActive) return;
    onToggleCashClickChannel->RaiseEvent();
    toggleCashButton->Deselect();
}

void ToggleCashAndInspectButton::OnCreated() {
    toggleCashButton->onClick.AddListener({this, &ToggleCashAndInspectButton::OnToggleCashClick});
    // Brings both buttons into line with the value set in content.
    SetActiveToggleCashButton(isToggleCashButtonActive);
}

void ToggleCashAndInspectButton::OnStarted() {
    // The order matters: the desk position must be read before the move to the frame changes it,
    // and the frame position after.
    positionOnCashier = GetTransform().AnchoredPosition();
    SetParentToCheckModeFrame();
    positionOnFrame = GetTransform().AnchoredPosition();
    hasInitialize = true;
}

}  // namespace Kelmor
