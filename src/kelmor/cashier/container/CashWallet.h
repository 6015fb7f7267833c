#pragma once

#include "kelmor/cashier/container/CashUIHolder.h"

namespace Kelmor {

class PlayerDataSO;

/// The player's own savings: a till that pays out only what is in it. Its total is for show; the money really changes
/// hands in the evening, from what the visits have booked.
class CashWallet : public CashUIHolder {
public:
    static void Describe(Engine::Type<CashWallet>& type);

    /// Lets its notes be pulled out from the press on, as a click on them has no other meaning.
    void Init();
    float GetTotalMoney() const { return totalMoney; }
    void AddMoney(float money);
    /// Sets the total.
    void UpdateAllCashUI(float money);

    void ResetCashToGiveBack() override;
    /// What it really gained from the driver.
    float GetTotalCashToGiveBackValue() const override;

    Engine::Event<float> onMoneyChange;

protected:
    void OnCreated() override;
    void OnCashDraggedIn(CashUI& cashUI) override;
    void OnCashDraggedOut(CashUI& cashUI) override;
    void SpawnAndDragCashUI(Engine::PointerEvent& event, CashSO& cashSO) override;
    void UpdateCashButtons() const override;

private:
    bool CanAfford(const CashSO& cashSO) const { return totalMoney >= static_cast<float>(cashSO.value); }

    Engine::Ref<PlayerDataSO> playerDataSO;

    CashList takenCounterfeitMoney;  // During this visit.
    float totalMoney = 0;            // Rb
};

}  // namespace Kelmor
