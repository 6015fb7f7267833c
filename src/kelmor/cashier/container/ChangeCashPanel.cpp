/*
 * Moves change between the till, this tray and the driver, with the pamphlets following the notes
 * at the end of a visit. New notes enter through the same method as dropped ones and then fly to a
 * random place or a slot. Flights that are spaced out run as routines over a copy of the list, and
 * a finishing callback travels with the last note. changePanelCashPositions records the taken
 * slots until a note is removed, the tray is emptied or the slots run out.
 */
#include "kelmor/cashier/container/ChangeCashPanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cashier/container/CashUIHolder.h"
#include "kelmor/cashier/note/CashDragEventChannelSO.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/pamphlet/PamphletContainer.h"
#include "kelmor/pamphlet/PamphletDropArea.h"
#include "kelmor/pamphlet/PamphletUI.h"

namespace Kelmor {

ENGINE_REGISTER(ChangeCashPanel);

void ChangeCashPanel::Describe(Engine::Type<ChangeCashPanel>& type) {
    type.Base<CashPanel>()
        .Required("returnAllCashButton", &ChangeCashPanel::returnAllCashButton)
        .Field("randomizeCashPosition", &ChangeCashPanel::randomizeCashPosition)
        .Field("changePanelCashDummyPositions", &ChangeCashPanel::changePanelCashDummyPositions)
        .Required("pamphletContainer", &ChangeCashPanel::pamphletContainer)
        .Required("pamphletDropArea", &ChangeCashPanel::pamphletDropArea)
        .Field("fromCashierMoveParameter", &ChangeCashPanel::fromCashierMoveParameter)
        .Field("returnAllCashMoveParameter", &ChangeCashPanel::returnAllCashMoveParameter)
        .Field("changePanelToDriverParameter", &ChangeCashPanel::changePanelToDriverParameter)
        .Rule(&ChangeCashPanel::CheckSlots);
}

void ChangeCashPanel::AddChangeCash(CashSO& cashSO, OffenseData* offenseData) {
    CashUI& cashUI = InstantiateCash(cashSO, *cashierCashHolder, offenseData);
    OnCashDraggedIn(cashUI);
    AnimateCashFromCashier(cashUI);
}

void ChangeCashPanel::ReturnAllCashToCashier() {
    returnAllCashButton->Deselect();
    // A second press replaces the running round. Notes already sent are off the list, so the new
    // round takes up just the remainder.
    returningAllCash.Stop();
    returningAllCash = StartRoutine(ReturnAllCashRoutine());
}

void ChangeCashPanel::SetInteractable(bool interactable) {
    ToggleCashDraggable(interactable);
    ToggleCashInteractable(interactable);
    returnAllCashButton->SetInteractable(interactable);
    pamphletContainer->TogglePamphletInteractable(interactable);
}

bool ChangeCashPanel::IsAtRest() const {
    // Change that is still on its way from the till is already counted, and need keep nobody waiting.
    const auto isLeaving = [](const auto& cashUI) { return cashUI->IsFlying() && cashUI->IsCounterfeit(); };
    // The return round counts as a whole, since between two flights there may be no note in the
    // air although the total is still to fall.
    return !returningAllCash.IsRunning() && std::ranges::none_of(cashUIList, isLeaving);
}

void ChangeCashPanel::OnAcceptAnimateCash(Engine::Callback<> onFinishCallback) {
    // The pamphlets leave after the last note has arrived, so onFinishCallback reports the end of
    // both.
    StartRoutine(HandOverChange({this, [this, onFinishCallback] {
                                     StartRoutine(pamphletContainer->PamphletToDriverRoutine(
                                         onFinishCallback, GetDriverScreenPosition(), changePanelToDriverParameter));
                                 }}));
}

void ChangeCashPanel::OnRejectAnimateCash(Engine::Callback<> onFinishCallback) {
    const auto returnPamphlet = [this, onFinishCallback] {
        StartRoutine(pamphletContainer->PamphletToHolder(onFinishCallback, changePanelToDriverParameter));
    };
    // With no notes there is no last arrival to set off the pamphlets.
    if (cashUIList.empty()) return returnPamphlet();

    for (const auto& cashUI : cashUIList) {
        // returnPamphlet holds its own copy of the callback, so it can run long after this method
        // has returned. Unlike on an accepted visit, the notes set off together.
        const auto onArrival = cashUI == cashUIList.back() ? Engine::Callback<>(this, returnPamphlet) : nullptr;
        if (GameConfigurationSO::ActiveConfiguration().disableDriverCorruptionOnReject) {
            SendToOrigin(*cashUI, onArrival);
        } else {
            SendToCashier(*cashUI, onArrival);
        }
    }
}

void ChangeCashPanel::OnCreated() {
    CashPanel::OnCreated();
    returnAllCashButton->onClick.AddListener({this, &ChangeCashPanel::ReturnAllCashToCashier});
    pamphletDropArea->onPamphletDrop.Add({this, &ChangeCashPanel::PamphletDropHandler});
}

void ChangeCashPanel::OnSetEmpty() {
    // The next notes fill the slots from the first again.
    changePanelCashPositions.clear();
    pamphletContainer->ClearPamphletUI();
    pamphletContainer->EnablePamphletUIHolder();
}

void ChangeCashPanel::CheckSlots(Engine::Findings& findings) const {
    if (!randomizeCashPosition && changePanelCashDummyPositions.empty()) {
        findings.Error("the change needs at least one slot, or randomizeCashPosition");
    }
}

void ChangeCashPanel::AnimateCashFromCashier(CashUI& cashUI) {
    const Engine::Vec2 target =
        randomizeCashPosition ? CalculateCashRandomPosition(cashUI) : TakeNextSlot(cashUI).WorldPosition();
    cashUI.GetTransform().SetWorldPosition(GetCashPositionInCashier(cashUI));
    cashUI.AnimateCash(target, fromCashierMoveParameter, nullptr);
}

// Gives the first free slot in list order. With three slots and the second note removed, the next
// note gets slot two. When all three are taken, the records are wiped and the fourth note gets
// slot one, on top of whatever still lies there; the earlier notes then no longer hold a slot.
const Engine::Transform& ChangeCashPanel::TakeNextSlot(const CashUI& cashUI) {
    const auto isFree = [this](const auto& slot) {
        return std::ranges::none_of(changePanelCashPositions, [&](const auto& given) { return slot == given.second; });
    };
    if (std::ranges::none_of(changePanelCashDummyPositions, isFree)) changePanelCashPositions.clear();

    const auto slot = std::ranges::find_if(changePanelCashDummyPositions, isFree);
    // With no slots configured, at() throws here, before the iterator is dereferenced.
    changePanelCashPositions[&cashUI] =
        &*changePanelCashDummyPositions.at(slot - changePanelCashDummyPositions.begin());
    return **slot;
}

Engine::Routine ChangeCashPanel::ReturnAllCashRoutine() {
    // Needs a copy, because RemoveCashFromList changes the list inside the loop.
    for (const auto notes = cashUIList; const auto& cashUI : notes) {
        // Meanwhile the player may move a note on, and a counterfeit may go back to the driver.
        while (cashUI && !cashUI->IsAtRest()) co_await Engine::Wait::NextFrame();
        // The wait may have outlasted the note: by now it can be destroyed or lie elsewhere, and
        // then it must not be booked.
        if (!cashUI || std::ranges::count(cashUIList, cashUI) == 0) continue;

        // Off the list as it is booked, so that nothing can book it again.
        if (onCashDraggedInChannel) onCashDraggedInChannel->RaiseEvent(*cashUI, this, cashierCashHolder.Get());
        RemoveCashFromList(*cashUI);
        cashUI->AnimateCash(GetCashPositionInCashier(*cashUI), returnAllCashMoveParameter,
                            {&cashUI->GetObject(), &Engine::Object::Destroy});
        co_await Engine::Wait::Seconds(delayBetweenCashAnimation);
    }
}

Engine::Routine ChangeCashPanel::HandOverChange(Engine::Callback<> onFinishCallback) {
    const auto notes = cashUIList;
    // The callback has to run for an empty tray too, where the loop would never pass it on.
    if (notes.empty()) onFinishCallback();
    for (const auto& cashUI : notes) {
        SendToDriver(*cashUI, cashUI == notes.back() ? onFinishCallback : nullptr);
        co_await Engine::Wait::Seconds(delayBetweenCashAnimation);
    }
}

void ChangeCashPanel::PamphletDropHandler(PamphletUI& pamphletUI) const {
    pamphletUI.SetOnChangeCashPanel(true);
}

}  // namespace Kelmor
