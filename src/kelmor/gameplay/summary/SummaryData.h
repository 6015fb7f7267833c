#pragma once

#include <vector>

#include "kelmor/objective/data/MoneyObjectiveData.h"

namespace Kelmor {

class DailyConsumptionSO;
class ShopItemSO;

struct Purchase {
    float GetPrice() const;

    Engine::Ref<ShopItemSO> item;
    int count = 0;
};

/// What has been ticked in the shop, in the order of ticking.
struct PurchaseList : std::vector<Purchase> {};

/// The accounts of one day, in Rb. The summary window shows them, the shop adds to them, and they are booked when the
/// window closes.
struct SummaryData {
    static void Describe(Engine::Type<SummaryData>& type);

    /// The sum of tonight's bills.
    float Objective() const;
    /// What the booth brought in, all told.
    float MaraEarning() const;
    float GetTotalPurchased() const;
    /// The household's costs in it follow what is in the larder now.
    float GetNetIncome() const;
    float GetTotal() const { return playerMoney + GetNetIncome(); }

    bool HasPurchased() const { return !purchasedItems.empty(); }
    bool HasPurchased(const ShopItemSO& item) const;
    void Purchased(ShopItemSO& item, int amount);
    void Unpurchased(const ShopItemSO& item, int amount);

    float tollIncome = 0;
    float playerMoney = 0;  // Before the day's result.
    float salary = 0;
    float jossEarning = 0;
    float donation = 0;    // Given to drivers from the wallet.
    float corruption = 0;  // Bribes, and rewards for detaining.
    float penalty = 0;
    int governmentFlyerCount = 0;
    float governmentFlyerReward = 0;
    int reportCount = 0;
    float reportReward = 0;
    float gift = 0;  // From drivers and from the cat.
    MoneyObjectiveDataList objectiveDatas;
    Engine::Ref<DailyConsumptionSO> dailyConsumption;  // Not saved.
    PurchaseList purchasedItems;
    float temporaryNetIncome = 0;  // As it was before any purchase, for the save card.
};

}  // namespace Kelmor
