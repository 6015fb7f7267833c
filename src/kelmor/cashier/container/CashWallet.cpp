/*
 * Ties a till to a running total. Notes pulled out lower it and genuine notes dropped in raise it;
 * both pass through UpdateAllCashUI, which stores the total, tells the listeners and then
 * refreshes which buttons can be afforded.
 */
#include "kelmor/cashier/container/CashWallet.h"

#include "engine/input/PointerEvent.h"
#include "engine/reflect/Type.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"

namespace Kelmor {

ENGINE_REGISTER(CashWallet);

void CashWallet::Describe(Engine::Type<CashWallet>& type) {
    type.Base<CashUIHolder>().Required("playerDataSO", &CashWallet::playerDataSO);
}

void CashWallet::Init() {
    for (const auto& button : cashUIList) {
        button->onInitializePotentialDragCallback = {this, &CashWallet::SpawnAndDragCashUI};
    }
}

void CashWallet::AddMoney(float money) {
    UpdateAllCashUI(totalMoney + money);
}

void CashWallet::UpdateAllCashUI(float money) {
    totalMoney = money;
    onMoneyChange.Raise(totalMoney);
    UpdateCashButtons();
}

void CashWallet::ResetCashToGiveBack() {
    CashUIHolder::ResetCashToGiveBack();
    takenCounterfeitMoney.clear();
}

float CashWallet::GetTotalCashToGiveBackValue() const {
    // Counterfeits never raised the total, but those from the driver are on the base list too: 15
    // taken in, with a counterfeit 5 among it, gives 15 - 5 = 10.
    return CashUIHolder::GetTotalCashToGiveBackValue() - TotalValue(takenCounterfeitMoney);
}

void CashWallet::OnCreated() {
    CashUIHolder::OnCreated();
    // The base has just set up the buttons against a total of 0, so they are refreshed here with
    // the player's money.
    UpdateAllCashUI(playerDataSO->Money());
}

void CashWallet::OnCashDraggedIn(CashUI& cashUI) {
    if (cashUI.IsCounterfeit()) {
        takenCounterfeitMoney.emplace_back(&cashUI.GetCashSO());
    } else {
        AddMoney(cashUI.GetValue());
    }
    CashUIHolder::OnCashDraggedIn(cashUI);
}

void CashWallet::OnCashDraggedOut(CashUI& cashUI) {
    AddMoney(-cashUI.GetValue());
    CashUIHolder::OnCashDraggedOut(cashUI);
}

void CashWallet::SpawnAndDragCashUI(Engine::PointerEvent& event, CashSO& cashSO) {
    if (CanAfford(cashSO)) {
        CashUIHolder::SpawnAndDragCashUI(event, cashSO);
    } else {
        // Clears the event's targets, so that the press does not go on as a drag of the button
        // itself.
        event.pressed = event.dragged = nullptr;
    }
}

void CashWallet::UpdateCashButtons() const {
    for (const auto& button : cashUIList) button->ToggleInteractable(isInteractable && CanAfford(button->GetCashSO()));
}

}  // namespace Kelmor
