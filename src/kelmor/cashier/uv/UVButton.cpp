/*
 * Switches the lamp mode on and off for the desk. Click, drag and SetActiveUVFlashlight all end in
 * the button's onClick, whose listener ToggleUVFlashlight flips isInUVMode and passes the new
 * state to the lamp, the overlay, the window and the channel. Initialize must come first, because
 * it adds that listener and stores the window.
 */
#include "kelmor/cashier/uv/UVButton.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/cashier/uv/UVFlashLight.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/offense/OffenseSO.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(UVButton);

void UVButton::Describe(Engine::Type<UVButton>& type) {
    type.Required("uvButton", &UVButton::uvButton)
        .Field("uvButtonImageList", &UVButton::uvButtonImageList)
        .Required("uvFlashLight", &UVButton::uvFlashLight)
        .Required("uvModeOverlay", &UVButton::uvModeOverlay)
        .Required("playerDataSO", &UVButton::playerDataSO)
        .Required("offenseSO", &UVButton::offenseSO)
        .Field("onSetActiveUVModeChannel", &UVButton::onSetActiveUVModeChannel)
        .Action("SetActiveUVFlashlight", &UVButton::SetActiveUVFlashlight);
}

void UVButton::Initialize(CashWindow& window) {
    cashWindow = &window;
    uvButton->onClick.AddListener({this, &UVButton::ToggleUVFlashlight});
}

void UVButton::UpdateState() const {
    GetObject().SetActive(offenseSO->HasUnlockOffense(playerDataSO->UnlockedGuides()));
}

void UVButton::SetActiveUVFlashlight(bool isActive) const {
    // The click is invoked only on a difference, because the listener toggles: asking for true
    // while the mode is on would otherwise switch it off.
    if (isInUVMode != isActive) uvButton->onClick.Invoke();
}

void UVButton::SetInteractable(bool isInteractable) const {
    uvButton->SetInteractable(isInteractable);
}

void UVButton::OnBeginDrag(Engine::PointerEvent& event) {
    // The lock has to be checked here, because SetActiveUVFlashlight ignores it.
    if (event.IsLeftButton() && uvButton->CanInteract()) SetActiveUVFlashlight(true);
}

void UVButton::ToggleUVFlashlight() {
    uvButton->Deselect();
    // Flipped before anything else is told, so that a listener asking IsInUVMode gets the new
    // state.
    isInUVMode = !isInUVMode;
    for (const auto& image : uvButtonImageList) image->SetEnabled(!isInUVMode);
    uvFlashLight->SetFlashlightActive(isInUVMode);
    uvModeOverlay->SetActive(isInUVMode);
    cashWindow->UVModeToggleButtonInteractable(isInUVMode);
    if (onSetActiveUVModeChannel) onSetActiveUVModeChannel->RaiseEvent(isInUVMode);
}

}  // namespace Kelmor
