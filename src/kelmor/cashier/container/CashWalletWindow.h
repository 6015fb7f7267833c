#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {
class FloatEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CashWallet;

/// The wallet as it lies on the desk, shut or open.
class CashWalletWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<CashWalletWindow>& type);

    CashWallet& GetWallet() const { return *wallet; }
    /// Its notes and its close button.
    void SetEnableWallet(bool enable) const;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnOpenWindow() override { ShowLook(); }
    void OnCloseWindow() override { ShowLook(); }

private:
    void ShowLook() const;
    void UpdateSavingsText(float money) const;
    void UpdateWalletCashInteractable(float money) const;

    Engine::Ref<Engine::Object> closedWallet, openedWallet;
    Engine::Ref<Engine::Text> savingsText;
    Engine::Ref<CashWallet> wallet;
    Engine::Ref<Orvex::FloatEventChannelSO> moneyChangedChannel;
};

}  // namespace Kelmor
