/*
 * Shows a wallet's total as text and swaps its open and shut looks. An amount raised on the
 * optional channel is passed to the wallet, whose own change event then updates the text, so the
 * text follows drags and channel alike.
 */
#include "kelmor/cashier/container/CashWalletWindow.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cashier/container/CashWallet.h"
#include "orvex/channel/FloatEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(CashWalletWindow);

void CashWalletWindow::Describe(Engine::Type<CashWalletWindow>& type) {
    type.Base<BaseWindow>()
        .Required("closedWallet", &CashWalletWindow::closedWallet)
        .Required("openedWallet", &CashWalletWindow::openedWallet)
        .Required("savingsText", &CashWalletWindow::savingsText)
        .Required("wallet", &CashWalletWindow::wallet)
        .Field("moneyChangedChannel", &CashWalletWindow::moneyChangedChannel);
}

void CashWalletWindow::SetEnableWallet(bool enable) const {
    wallet->ToggleCashInteractable(enable);
    if (closeButton) closeButton->SetInteractable(enable);
}

void CashWalletWindow::OnInitialize() {
    if (moneyChangedChannel) {
        moneyChangedChannel->RegisterListener({this, &CashWalletWindow::UpdateWalletCashInteractable});
    }
    wallet->onMoneyChange.Add({this, &CashWalletWindow::UpdateSavingsText});
    // The event reports just the later changes, so the amount already there is written by hand.
    UpdateSavingsText(wallet->GetTotalMoney());
}

void CashWalletWindow::OnDeInitialize() {
    if (moneyChangedChannel)
        moneyChangedChannel->RemoveListener({this, &CashWalletWindow::UpdateWalletCashInteractable});
}

void CashWalletWindow::ShowLook() const {
    openedWallet->SetActive(isOpened);
    closedWallet->SetActive(!isOpened);
}

void CashWalletWindow::UpdateSavingsText(float money) const {
    // Fractions are cut off, not rounded: 12.9 shows as "Rb. 12".
    savingsText->SetText("Rb. " + std::to_string(Engine::TruncateToInt(money)));
}

// The amount is a new total, not a difference, and replaces what the drags had made of it.
void CashWalletWindow::UpdateWalletCashInteractable(float money) const {
    wallet->UpdateAllCashUI(money);
}

}  // namespace Kelmor
