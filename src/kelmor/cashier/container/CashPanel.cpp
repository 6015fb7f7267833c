/*
 * Keeps the list of notes lying on a panel and derives every total from it. Notes enter through
 * AddCashToList, which ties their callbacks to this panel, and leave through RemoveCashFromList;
 * both announce the new total. Flights to the driver, till or wallet only move and hide a note, so
 * taking it off the list is left to the arrival callback.
 */
#include "kelmor/cashier/container/CashPanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/cashier/container/CashWallet.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

void FlyAndHide(CashUI& cashUI, Engine::Vec2 target, const CashUIAnimationParameters& parameters,
                Engine::Callback<> onArrival) {
    // The note is used again after onArrival returns, so that callback must not free it.
    cashUI.AnimateCash(target, parameters, {&cashUI, [&cashUI, onArrival] {
                                                onArrival();
                                                cashUI.GetObject().SetActive(false);
                                            }});
}

}  // namespace

void CashPanel::Describe(Engine::Type<CashPanel>& type) {
    type.Base<CashContainer>()
        .Required("cashParent", &CashPanel::cashParent)
        .Required("randomSpawnRect", &CashPanel::randomSpawnRect)
        .Required("cashierCashHolder", &CashPanel::cashierCashHolder)
        .Required("walletTransform", &CashPanel::walletTransform)
        .Field("totalCashText", &CashPanel::totalCashText)
        .Field("onTotalCashModifiedChannel", &CashPanel::onTotalCashModifiedChannel)
        .Field("defaultMoveParameter", &CashPanel::defaultMoveParameter)
        .Field("minDistanceBetweenCash", &CashPanel::minDistanceBetweenCash);
}

void CashPanel::SetEmpty() {
    // Only an empty list triggers the search for notes that lie under the parent without having
    // been added; they are then destroyed like listed ones.
    if (cashUIList.empty()) {
        const auto strays = cashParent->GetObject().GetComponentsInChildren<CashUI>();
        cashUIList.assign(strays.begin(), strays.end());
    }
    for (const auto& cashUI : cashUIList) cashUI->GetObject().Destroy();
    // Cleared before the total is computed, so that 0 is announced rather than the value of the
    // destroyed notes.
    cashUIList.clear();
    UpdateTotalCash();
    OnSetEmpty();
}

void CashPanel::RemoveAllCounterfeitCash() {
    for (const auto& cashUI : cashUIList) {
        if (!cashUI->IsCounterfeit()) continue;
        // Removal waits for the landing, since erasing here would disturb the loop over the same
        // list. Until then the note still counts in the totals. The lambda holds its own copy of
        // the reference, which outlives the list entry that it erases.
        cashUI->AnimateCash(GetDriverScreenPosition(), GetToDriverParameter(),
                            {this, [this, cashUI] { RemoveCash(*cashUI); }});
    }
}

void CashPanel::ToggleCashDraggable(bool draggable) {
    // Remembered as well as applied, because OnCashAdded gives the same setting to notes that
    // arrive later.
    isDraggable = draggable;
    for (const auto& cashUI : cashUIList) cashUI->SetDraggable(draggable);
}

void CashPanel::ToggleCashInteractable(bool interactable) {
    isInteractable = interactable;
    for (const auto& cashUI : cashUIList) cashUI->ToggleInteractable(interactable);
}

template <class Predicate>
float CashPanel::SumWhere(Predicate counts) const {
    float total = 0;
    // With a genuine 10 and a counterfeit 20 on the panel, the full total is 30 and the
    // counterfeit total 20; an empty list gives 0.
    for (const auto& cashUI : cashUIList) total += counts(*cashUI) ? cashUI->GetValue() : 0;
    return total;
}

float CashPanel::GetTotalCashOnPanel() const {
    return SumWhere([](const CashUI&) { return true; });
}

float CashPanel::GetTotalWithoutDriverMoney() const {
    return SumWhere([](const CashUI& cashUI) { return !cashUI.IsSourceDriver(); });
}

float CashPanel::GetTotalCounterfeitCashValue() const {
    return SumWhere([](const CashUI& cashUI) { return cashUI.IsCounterfeit(); });
}

float CashPanel::GetTotalCashWithOriginContainer(const CashContainer* container) const {
    return SumWhere([container](const CashUI& cashUI) { return cashUI.GetOriginContainer() == container; });
}

void CashPanel::OnCashPickedUp(CashUI& cashUI) {
    cashUI.PrepareDrag(*cashDragArea);
    CashContainer::OnCashPickedUp(cashUI);
}

void CashPanel::OnCashDraggedIn(CashUI& cashUI) {
    // Done before the check below, because a note dropped back on its own panel must also leave
    // the drag area. It is still listed, so it is neither reported nor added again.
    cashUI.GetObject().SetParent(&cashParent->GetObject());
    if (IsContainerMatch(cashUI.GetCurrentContainer())) return;
    CashContainer::OnCashDraggedIn(cashUI);
    cashUI.DragOutFromPanel();
    // Has to come last: it overwrites the note's current container and callbacks, and the report
    // above would otherwise name this panel as the source.
    AddCashToList(cashUI);
}

void CashPanel::OnCashDraggedOut(CashUI& cashUI) {
    RemoveCashFromList(cashUI);
    CashContainer::OnCashDraggedOut(cashUI);
}

Engine::Vec2 CashPanel::GetRandomPositionInRect(const Engine::Rect& area, const Engine::Rect& object) const {
    return Orvex::Utils::GetRandomPositionInRect(area, object);
}

CashUI& CashPanel::InstantiateCash(CashSO& cashSO, CashContainer& origin, OffenseData* offenseData) const {
    CashUI& cashUI = cashSO.prefabCashUI.Instantiate(&cashParent->GetObject());
    cashUI.SetMoneyUI(cashSO, origin, offenseData);
    return cashUI;
}

CashUI& CashPanel::CreateCash(CashSO& cashSO, OffenseData* offenseData) {
    CashUI& cashUI = InstantiateCash(cashSO, *this, offenseData);
    AddCashToList(cashUI);
    return cashUI;
}

void CashPanel::RemoveCashFromList(CashUI& cashUI) {
    // A note that is not listed erases nothing, yet the removal hook still runs and the total is
    // announced again.
    std::erase(cashUIList, &cashUI);
    OnCashRemoved(cashUI);
    UpdateTotalCash();
}

Engine::Vec2 CashPanel::CalculateCashRandomPosition(const CashUI& cashUI) const {
    // Notes are dealt faster than they fly, so most of the others are still on their way to their places.
    std::vector<Engine::Vec2> taken;
    for (const auto& other : cashUIList) {
        if (other != &cashUI) taken.push_back(randomSpawnRect->ToLocal(other->GetRestingPosition()));
    }

    Engine::Vec2 spot;
    const auto isTooClose = [&](Engine::Vec2 other) { return glm::distance(spot, other) < minDistanceBetweenCash; };
    // If every draw lands too close to another note, the last one is kept, so a crowded panel
    // still gets a position, though perhaps an overlapping one. With a minimum distance of 50, a
    // draw 40 away is rejected and one exactly 50 away passes.
    for (int draw = 0; draw < RANDOM_POSITION_MAX_ITERATION; ++draw) {
        spot = GetRandomPositionInRect(randomSpawnRect->LocalRect(), cashUI.GetTransform().LocalRect());
        if (std::ranges::none_of(taken, isTooClose)) break;
    }
    // Distances were compared in the rectangle's local space; only the chosen spot is converted to
    // world space.
    return randomSpawnRect->ToWorld(spot);
}

Engine::Vec2 CashPanel::GetCashPositionInCashier(const CashUI& cashUI) const {
    return cashierCashHolder->GetCashPosition(cashUI.GetCashSO());
}

void CashPanel::SendToDriver(CashUI& cashUI, Engine::Callback<> onArrival) const {
    FlyAndHide(cashUI, GetDriverScreenPosition(), GetToDriverParameter(), std::move(onArrival));
}

void CashPanel::SendToCashier(CashUI& cashUI, Engine::Callback<> onArrival) const {
    FlyAndHide(cashUI, GetCashPositionInCashier(cashUI), defaultMoveParameter, std::move(onArrival));
}

void CashPanel::SendToOrigin(CashUI& cashUI, Engine::Callback<> onArrival) const {
    // The driver is checked first, so the origin container is consulted only for other notes,
    // which must have one. The wallet needs its own test before the fallback, which sends
    // everything else to the till.
    if (cashUI.IsSourceDriver()) {
        SendToDriver(cashUI, std::move(onArrival));
    } else if (cashUI.GetOriginContainer()->IsContainerOfType<CashWallet>()) {
        FlyAndHide(cashUI, walletTransform->WorldPosition(), defaultMoveParameter, std::move(onArrival));
    } else {
        SendToCashier(cashUI, std::move(onArrival));
    }
}

void CashPanel::AddCashToList(CashUI& cashUI) {
    // Listed before the hook and the total, so that both already see the new note.
    cashUIList.emplace_back(&cashUI);
    OnCashAdded(cashUI);
    UpdateTotalCash();
}

void CashPanel::OnCashAdded(CashUI& cashUI) {
    cashUI.SetCurrentContainer(*this);
    cashUI.SetButtonEnable(false);
    cashUI.ToggleInteractable(isInteractable);
    cashUI.SetDraggable(isDraggable);
    // These three assignments replace the callbacks of the panel that held the note before, so
    // later drags are handled here.
    cashUI.onInvalidDropCallback = {this, &CashPanel::ReturnDraggedCash};
    cashUI.onDraggedOutCallback = {this, &CashPanel::OnCashDraggedOut};
    cashUI.onPickedUpCallback = {this, &CashPanel::OnCashPickedUp};
}

void CashPanel::RemoveCash(CashUI& cashUI) {
    // Taken off the list first, while the note is still alive for the removal hook, and so that
    // the total no longer reads it.
    RemoveCashFromList(cashUI);
    cashUI.GetObject().Destroy();
}

void CashPanel::ReturnDraggedCash(CashUI& cashUI, Engine::Vec2 initialCashPosition) {
    cashUI.GetObject().SetParent(&cashParent->GetObject());
    // Picking a note up does not take it off the list, so a failed drop needs only the flight back
    // and no new total.
    cashUI.AnimateCash(initialCashPosition, returnDragMoveParameter, nullptr);
    OnCashReturned(cashUI);
}

void CashPanel::UpdateTotalCash() const {
    const float total = GetTotalCashOnPanel();
    if (onTotalCashModifiedChannel) onTotalCashModifiedChannel->RaiseEvent(total);
    if (totalCashText) totalCashText->SetText(FormatMoney(total));
}

}  // namespace Kelmor
