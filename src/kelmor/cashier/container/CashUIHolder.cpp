/*
 * Keeps a till of fixed note buttons and creates a separate note when one is pulled out. The
 * buttons stay where they are; a pulled note lives under the drag area and reports back through
 * the callbacks wired to it. Notes dropped here are destroyed, but for those from the driver the
 * denomination is remembered. After a refusal that list is turned into new notes, which fly from
 * the matching buttons to him, so it must not be reset before then.
 */
#include "kelmor/cashier/container/CashUIHolder.h"

#include <stdexcept>

#include "engine/content/AssetLibrary.h"
#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/cashier/note/CashDragBehaviour.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"

namespace Kelmor {

ENGINE_REGISTER(CashUIHolder);

void CashUIHolder::Describe(Engine::Type<CashUIHolder>& type) {
    type.Base<CashContainer>()
        .Required("cashUIList", &CashUIHolder::cashUIList)
        .Field("dragOutToSpawn", &CashUIHolder::dragOutToSpawn)
        .Field("onSpawnCashEvent", &CashUIHolder::onSpawnCashEvent)
        .Field("toDriverParameter", &CashUIHolder::toDriverParameter)
        .Rule(&CashUIHolder::CheckDenominations);
}

void CashUIHolder::ToggleCashInteractable(bool interactable) {
    isInteractable = interactable;
    UpdateCashButtons();
    // pulledCash keeps pointing at the last note after it has moved on, so the container is
    // compared too: a note that already belongs to another container keeps its own drag state.
    if (!interactable && pulledCash && IsContainerMatch(pulledCash->GetCurrentContainer())) {
        pulledCash->SetDraggable(false);
    }
}

// Returns the first match, which CheckDenominations makes the sole one in a correctly wired till.
Engine::Vec2 CashUIHolder::GetCashPosition(const CashSO& cashSO) const {
    for (const auto& button : cashUIList) {
        if (button->Is(cashSO)) return button->GetTransform().WorldPosition();
    }
    throw std::out_of_range(Whereabouts() + " has no place for " + cashSO.Name());
}

void CashUIHolder::OnRejectGiveBackCash(Engine::Callback<> onFinishCallback) {
    // The callback must run even when nothing is going to fly. An empty list, for one, has no last
    // note that could carry it.
    if (!IsActiveAndEnabled() || cashToGiveBackOnRejectPayment.empty() ||
        !GameConfigurationSO::ActiveConfiguration().disableDriverCorruptionOnReject) {
        return onFinishCallback();
    }
    // The routine gets its own copy of the list, so clearing the member during the flights does
    // not disturb it.
    StartRoutine(GiveBackCashRoutine(cashToGiveBackOnRejectPayment, std::move(onFinishCallback)));
}

void CashUIHolder::OnCreated() {
    CashContainer::OnCreated();
    InitializeCashButtons();
}

void CashUIHolder::OnCashDraggedIn(CashUI& cashUI) {
    CashContainer::OnCashDraggedIn(cashUI);
    // Taken down before the note is destroyed, and as a denomination, since the note itself will
    // be gone when the list is used.
    if (cashUI.IsSourceDriver()) cashToGiveBackOnRejectPayment.emplace_back(&cashUI.GetCashSO());
    cashUI.DragOutFromPanel();
    cashUI.GetObject().Destroy();
}

void CashUIHolder::SpawnAndDragCashUI(Engine::PointerEvent& event, CashSO& cashSO) {
    CashUI& cashUI = CreateCash(cashSO, event.position);
    pulledCash = &cashUI;
    cashUI.PrepareDrag(*cashDragArea);
    cashUI.onDraggedOutCallback = {this, &CashUIHolder::OnCashDraggedOut};
    cashUI.onInvalidDropCallback = {this, &CashUIHolder::ReturnDraggedCash};
    cashUI.onPickedUpCallback = {this, &CashUIHolder::OnCashPickedUp};
    // Comes after the wiring, so that the callbacks are in place once the note starts to receive
    // the gesture.
    cashUI.GetDragBehaviour().TakeOver(event);
    onSpawnCashEvent.Invoke();
}

void CashUIHolder::UpdateCashButtons() const {
    for (const auto& button : cashUIList) button->ToggleInteractable(isInteractable);
}

void CashUIHolder::CheckDenominations(Engine::Findings& findings) const {
    for (const CashSO* cashSO : Engine::Assets().All<CashSO>()) {
        // Unfilled entries are passed over. A denomination without a match would make
        // GetCashPosition throw; with two, it would use just the first.
        const auto shows = [cashSO](const auto& button) { return button && button->Is(*cashSO); };
        if (std::ranges::count_if(cashUIList, shows) != 1) {
            findings.Error("there must be exactly one button for " + cashSO->Name(), "cashUIList");
        }
    }
}

void CashUIHolder::InitializeCashButtons() {
    for (const auto& button : cashUIList) {
        button->SetMoneyUI(button->GetCashSO(), *this, nullptr);
        // The button itself must not follow the pointer; where dragOutToSpawn is set, the start of
        // a drag creates a note instead.
        button->DisableDragMovement(true);
        // The member is looked up at click time, so SetOnClickCallback also works after the
        // buttons have been wired.
        button->onClickCallback = {this, [this](CashUI& clicked) { onClickCallback(clicked); }};
        if (dragOutToSpawn) button->onBeginDragCallback = {this, &CashUIHolder::SpawnAndDragCashUI};
    }
    UpdateCashButtons();
}

CashUI& CashUIHolder::CreateCash(CashSO& cashSO, Engine::Vec2 worldPosition) {
    CashUI& cashUI = cashSO.prefabCashUI.Instantiate(&cashDragArea->GetObject());
    cashUI.GetTransform().SetWorldPosition(worldPosition);
    cashUI.SetMoneyUI(cashSO, *this, nullptr);
    return cashUI;
}

void CashUIHolder::ReturnDraggedCash(CashUI& cashUI, Engine::Vec2 initialCashPosition) {
    cashUI.AnimateCash(initialCashPosition, returnDragMoveParameter, {this, [this, &cashUI] {
                                                                          cashUI.GetObject().Destroy();
                                                                          OnCashReturned(cashUI);
                                                                      }});
}

Engine::Routine CashUIHolder::GiveBackCashRoutine(CashList cashList, Engine::Callback<> onFinishCallback) {
    for (const auto& cashSO : cashList) {
        CashUI& cashUI = CreateCash(*cashSO, GetCashPosition(*cashSO));
        // Compares the addresses of list entries, not denominations. For the notes 10, 5, 10 the
        // callback goes with the third alone, although the first has the same denomination.
        const Engine::Callback<> onArrival = &cashSO == &cashList.back() ? onFinishCallback : nullptr;
        cashUI.AnimateCash(GetDriverScreenPosition(), toDriverParameter, {&cashUI, [&cashUI, onArrival] {
                                                                              cashUI.GetObject().Destroy();
                                                                              onArrival();
                                                                          }});
        co_await Engine::Wait::Seconds(delayBetweenCashAnimation);
    }
}

}  // namespace Kelmor
