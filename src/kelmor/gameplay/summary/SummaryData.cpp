/*
 * Works out the day's result and keeps the list of ticked purchases. Nothing is cached: each total
 * is summed from the fields when asked for, so a purchase shows in the very next GetTotal. Costs
 * are stored as positive amounts and subtracted in the formulas. `dailyConsumption` must be set
 * before the net income or the total is read.
 */
#include "kelmor/gameplay/summary/SummaryData.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"

/// Written as a map from id to count, and never read back: a resumed summary starts with nothing ticked.
template <>
struct Engine::Codec<Kelmor::PurchaseList> {
    static void Read(Kelmor::PurchaseList& purchases, const Node&, Reader&) { purchases.clear(); }
    static Node Write(const Kelmor::PurchaseList& purchases) {
        Node node = Node::Map();
        // Purchased merges repeats into one record per item, so one item does not overwrite its
        // own count here.
        for (const auto& [item, count] : purchases) node.Set(item->ObjectId(), Codec<int>::Write(count));
        return node;
    }
};

namespace Kelmor {
namespace {

// Matches by address, so the same asset object has to be passed each time. It is a template so
// that it serves both const and mutable lists.
auto FindPurchase(auto& purchases, const ShopItemSO& item) {
    return std::ranges::find_if(purchases, [&](const Purchase& purchase) { return purchase.item == &item; });
}

}  // namespace

float Purchase::GetPrice() const {
    return static_cast<float>(item->price) * static_cast<float>(count);
}

// `dailyConsumption` is not among the fields, so it has to be assigned again after a load.
void SummaryData::Describe(Engine::Type<SummaryData>& type) {
    type.Field("tollIncome", &SummaryData::tollIncome)
        .Field("playerMoney", &SummaryData::playerMoney)
        .Field("salary", &SummaryData::salary)
        .Field("jossEarning", &SummaryData::jossEarning)
        .Field("donation", &SummaryData::donation)
        .Field("corruption", &SummaryData::corruption)
        .Field("penalty", &SummaryData::penalty)
        .Field("governmentFlyerCount", &SummaryData::governmentFlyerCount)
        .Field("governmentFlyerReward", &SummaryData::governmentFlyerReward)
        .Field("reportCount", &SummaryData::reportCount)
        .Field("reportReward", &SummaryData::reportReward)
        .Field("gift", &SummaryData::gift)
        .Field("objectiveDatas", &SummaryData::objectiveDatas)
        .Field("purchasedItems", &SummaryData::purchasedItems)
        .Field("temporaryNetIncome", &SummaryData::temporaryNetIncome);
}

float SummaryData::Objective() const {
    float sum = 0;
    for (const auto& bill : objectiveDatas) sum += bill->GetTargetValue();
    return sum;
}

// `tollIncome` is not part of this sum. With salary 100, flyers 10, reports 5, corruption 20,
// donation 5 and penalty 30, the result is 135 - 35 = 100.
float SummaryData::MaraEarning() const {
    return salary + governmentFlyerReward + reportReward + gift + corruption - donation - penalty;
}

float SummaryData::GetTotalPurchased() const {
    float sum = 0;
    for (const Purchase& purchase : purchasedItems) sum += purchase.GetPrice();
    return sum;
}

// Earnings of 100 and 40 from `jossEarning`, less bills of 50, household costs of 30 and purchases
// of 25, give 35. The result is negative when the costs are higher.
float SummaryData::GetNetIncome() const {
    return MaraEarning() + jossEarning - Objective() - dailyConsumption->GetTotalPrice() - GetTotalPurchased();
}

bool SummaryData::HasPurchased(const ShopItemSO& item) const {
    const auto purchase = FindPurchase(purchasedItems, item);
    return purchase != purchasedItems.end() && purchase->count > 0;
}

void SummaryData::Purchased(ShopItemSO& item, int amount) {
    if (const auto purchase = FindPurchase(purchasedItems, item); purchase != purchasedItems.end()) {
        purchase->count += amount;
    } else {
        purchasedItems.push_back({&item, amount});
    }
}

void SummaryData::Unpurchased(const ShopItemSO& item, int amount) {
    const auto purchase = FindPurchase(purchasedItems, item);
    if (purchase == purchasedItems.end()) return;
    purchase->count -= amount;
    // A record that falls to zero or below is removed, because HasPurchased without an item only
    // tests whether the list is empty.
    if (purchase->count <= 0) purchasedItems.erase(purchase);
}

}  // namespace Kelmor
