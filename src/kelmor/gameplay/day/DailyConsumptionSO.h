#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "orvex/localization/LocTextHelper.h"

namespace Kelmor {

class ItemSO;
class PlayerDataManager;
struct DailyConsumptionCharge;

/// An amount of an item. Content may write "[item, amount]".
struct DailyConsumptionItemData {
    static void Describe(Engine::Type<DailyConsumptionItemData>& type);

    /// Whether the player holds enough, beside what the `earlier` charges take.
    bool DoesPlayerHasItem(const PlayerDataManager& player, std::span<const DailyConsumptionCharge> earlier) const;
    void RemoveItemFromPlayer(PlayerDataManager& player) const;

    Engine::Ref<ItemSO> itemSO;
    int amount = 0;
};

/// One household cost, paid in money unless items from the larder cover it.
struct DailyConsumptionItem {
    static void Describe(Engine::Type<DailyConsumptionItem>& type);

    std::string NameInSummaryEntry() const;
    /// The first of its items that the player holds enough of, beside what the `earlier` charges take; or none.
    const DailyConsumptionItemData* DoesPlayerHasAnyItem(const PlayerDataManager& player,
                                                         std::span<const DailyConsumptionCharge> earlier) const;

    Orvex::LocTextHelper nameInSummaryTextHelper{"UI/Food"};
    bool useItemSO = true;
    bool fromMultipleItems = false;
    DailyConsumptionItemData itemData;
    std::vector<DailyConsumptionItemData> itemDatas;
    float price = 0;
};

/// How one household cost is met tonight.
struct DailyConsumptionCharge {
    float GetPrice() const { return coveredBy ? 0 : item->price; }

    const DailyConsumptionItem* item = nullptr;
    const DailyConsumptionItemData* coveredBy = nullptr;  // None when it is paid in money.
};

/// The household costs that every summary charges.
class DailyConsumptionSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<DailyConsumptionSO>& type);

    const std::vector<DailyConsumptionItem>& GetItems() const { return items; }
    /// One for each line, in order. An item that covers one line is not there to cover the next.
    std::vector<DailyConsumptionCharge> GetCharges(const PlayerDataManager& player) const;
    /// For the player of the running game.
    float GetTotalPrice() const;
    /// How many of the item tonight's costs take from what the player holds.
    int GetAmountTaken(const PlayerDataManager& player, const ItemSO& item) const;
    void RemoveAllConsumedItemFromPlayer(PlayerDataManager& player) const;

private:
    std::vector<DailyConsumptionItem> items;
};

}  // namespace Kelmor
