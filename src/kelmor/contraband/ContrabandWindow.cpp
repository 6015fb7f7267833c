/*
 * Shows a found trunk item and carries out its confiscation, driven by channels. A visit starts
 * with `ResetData`, which clears two flags; the first find then fills the window through
 * `SetTrunk`. The item's button toggles the confirmation panel, and the confiscate channel leads
 * to `ConfiscateTrunkItem`, which hands out the item, tells the other channels and closes the
 * panel. The two flags make both the find and the confiscation happen at most once between resets.
 */
#include "kelmor/contraband/ContrabandWindow.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/contraband/ConfiscatePanelWindow.h"
#include "kelmor/contraband/TrunkItemEventChannelSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/ui/transition/WindowTransitionController.h"
#include "orvex/ui/EventSystemUtils.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(ContrabandWindow);

void ContrabandWindow::Describe(Engine::Type<ContrabandWindow>& type) {
    type.Base<BaseWindow>()
        .Required("trunkImage", &ContrabandWindow::trunkImage)
        .Required("itemImage", &ContrabandWindow::itemImage)
        .Required("itemHighlightImage", &ContrabandWindow::itemHighlightImage)
        .Required("itemAdditiveHighlightImage", &ContrabandWindow::itemAdditiveHighlightImage)
        .Required("itemButton", &ContrabandWindow::itemButton)
        .Field("itemNameText", &ContrabandWindow::itemNameText)
        .Field("autoCloseDelay", &ContrabandWindow::autoCloseDelay)
        .Required("confiscatePanel", &ContrabandWindow::confiscatePanel)
        .Required("onClickConfiscateTrunkItemChannel", &ContrabandWindow::onClickConfiscateTrunkItemChannel)
        .Required("onConfiscateContrabandItemChannel", &ContrabandWindow::onConfiscateContrabandItemChannel)
        .Required("startActivityChannel", &ContrabandWindow::startActivityChannel)
        .Required("confiscateTrunkItemChannel", &ContrabandWindow::confiscateTrunkItemChannel)
        .Required("trunkItemFoundChannel", &ContrabandWindow::trunkItemFoundChannel)
        .Field("onTrunkItemSet", &ContrabandWindow::onTrunkItemSet)
        .Field("onTrunkItemConfiscated", &ContrabandWindow::onTrunkItemConfiscated)
        .Action("AutoCloseWindow", &ContrabandWindow::AutoCloseWindow);
}

void ContrabandWindow::OnInitialize() {
    itemButton->onClick.AddListener({this, &ContrabandWindow::ToggleOpenConfiscatePanel});
    onClickConfiscateTrunkItemChannel->RegisterListener({this, &ContrabandWindow::ConfiscateTrunkItem});
    // `SetTrunk` takes the item and the amount, so it hears only raises that carry both.
    trunkItemFoundChannel->RegisterListener({this, &ContrabandWindow::SetTrunk});
    startActivityChannel->RegisterListener({this, &ContrabandWindow::ResetData});
    // Recorded once at initialization, so that `SetTrunk` can put the window back here for a new
    // find.
    originalPosition = GetTransform().AnchoredPosition();
}

void ContrabandWindow::OnOpenWindow() {
    confiscatePanel->CloseWindow();
}

void ContrabandWindow::SetTrunk(const Engine::Ref<TrunkItemSO>& trunkItem, int amount) {
    // The exchange tests and sets the flag in one step. The first raise finds false and goes on; a
    // second finds true and returns, leaving the first item, amount and pictures in place until
    // `ResetData`.
    if (std::exchange(hasSetTrunk, true)) return;
    trunkItemSO = trunkItem;
    trunkItemAmount = amount;
    SetImages(*trunkItem);
    GetTransform().SetAnchoredPosition(originalPosition);
    onTrunkItemSet.Invoke();
}

void ContrabandWindow::SetImages(const TrunkItemSO& trunkItem) {
    const RigCar* car = GameManager::Instance().carManager->CurrentCar();
    // With no current car, or a car without a trunk sprite, the trunk image keeps the sprite it
    // already has.
    if (Engine::Sprite* trunk = car ? car->GetCarSO()->GetTrunkSprite() : nullptr) trunkImage->SetSprite(trunk);
    itemImage->SetSprite(trunkItem.GetTrunkSprite());
    itemHighlightImage->SetSprite(trunkItem.GetTrunkHighlightSprite());
    itemAdditiveHighlightImage->SetSprite(trunkItem.GetTrunkHighlightSprite());
    itemAdditiveHighlightImage->SetOverrideSprite(trunkItem.GetTrunkHighlightSprite());
    if (itemNameText) itemNameText->SetTerm(trunkItem.NameTerm());
}

void ContrabandWindow::ResetData() {
    // The stored item and amount are left as they are. While `hasSetTrunk` is false
    // `ConfiscateTrunkItem` returns early, so the old item can't be confiscated again.
    hasTrunkItemConsfiscated = false;
    hasSetTrunk = false;
}

void ContrabandWindow::ToggleOpenConfiscatePanel() {
    // Once the item is gone, the button does nothing until the next reset.
    if (hasTrunkItemConsfiscated) return;
    confiscatePanel->ToggleOpenWindow();
    Orvex::EventSystemUtils::UnselectFromEventSystem(&itemButton->GetObject());
}

void ContrabandWindow::ConfiscateTrunkItem() {
    // The order of the tests matters. Without a find the first one returns before the exchange
    // runs, so an early request doesn't use up the visit's one confiscation.
    if (!hasSetTrunk || std::exchange(hasTrunkItemConsfiscated, true)) return;
    // Null means that the item gives nothing to the inventory; the raises and the closing below
    // still happen.
    if (ItemSO* item = trunkItemSO->GetItemOnConfiscate())
        GameManager::Instance().playerDataManager->AddToInventory(*item, trunkItemAmount, true);
    // Carries the trunk item itself, even when the inventory received another item in its place.
    confiscateTrunkItemChannel->RaiseEvent(trunkItemSO, trunkItemAmount);
    if (trunkItemSO->IsContraband()) onConfiscateContrabandItemChannel->RaiseEvent();
    onTrunkItemConfiscated.Invoke();
    confiscatePanel->CloseWindow(true);
}

void ContrabandWindow::AutoCloseWindow() {
    // A transition that is still running is stopped before the delayed close is set up.
    if (transitionController) transitionController->ForceStopTransition();
    StartRoutine(Orvex::Utils::WaitRoutine(autoCloseDelay, {this, [this] { CloseWindow(true); }}));
}

}  // namespace Kelmor
