/*
 * Works out how each household cost is met, by items the player holds or by money. GetCharges goes
 * through the costs in order and passes the charges made so far to each new one, so the same stock
 * is not claimed twice. The price, the amount taken and the removal are all derived from that one
 * plan, which keeps them in agreement for the same inventory. Nothing is stored between calls, so
 * the answers change once items have been removed.
 */
#include "kelmor/gameplay/day/DailyConsumptionSO.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/inventory/ItemSO.h"

namespace Kelmor {

void DailyConsumptionItemData::Describe(Engine::Type<DailyConsumptionItemData>& type) {
    type.Required("itemSO", &DailyConsumptionItemData::itemSO)
        .Field("amount", &DailyConsumptionItemData::amount)
        .ShortForm([](DailyConsumptionItemData& self, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, self.itemSO, self.amount);
        });
}

bool DailyConsumptionItemData::DoesPlayerHasItem(const PlayerDataManager& player,
                                                 std::span<const DailyConsumptionCharge> earlier) const {
    // Planning removes nothing, so the player's stock still includes what earlier lines have
    // claimed. If this line needs 2 and an earlier one took 1 of the same item, he must hold 3.
    int needed = amount;
    for (const DailyConsumptionCharge& charge : earlier) {
        if (charge.coveredBy && charge.coveredBy->itemSO == itemSO) needed += charge.coveredBy->amount;
    }
    // An entry without an item never covers a cost. RemoveItemFromPlayer depends on this, as it
    // dereferences the item without a test.
    return itemSO && player.HasItem(*itemSO, needed);
}

void DailyConsumptionItemData::RemoveItemFromPlayer(PlayerDataManager& player) const {
    player.RemoveFromInventory(*itemSO, amount, /*invokeNotifyEvent=*/false);
}

void DailyConsumptionItem::Describe(Engine::Type<DailyConsumptionItem>& type) {
    type.Field("nameInSummaryTextHelper", &DailyConsumptionItem::nameInSummaryTextHelper)
        .Field("useItemSO", &DailyConsumptionItem::useItemSO)
        .Field("fromMultipleItems", &DailyConsumptionItem::fromMultipleItems)
        .Field("itemData", &DailyConsumptionItem::itemData)
        .Field("itemDatas", &DailyConsumptionItem::itemDatas)
        .Field("price", &DailyConsumptionItem::price);
}

std::string DailyConsumptionItem::NameInSummaryEntry() const {
    return nameInSummaryTextHelper.Text();
}

const DailyConsumptionItemData* DailyConsumptionItem::DoesPlayerHasAnyItem(
    const PlayerDataManager& player, std::span<const DailyConsumptionCharge> earlier) const {
    if (!useItemSO) return nullptr;
    // The single item is wrapped in a span of one, so both modes share the loop. The result points
    // into this object and is valid only while its item data stays unchanged.
    for (const DailyConsumptionItemData& candidate :
         fromMultipleItems ? std::span(itemDatas) : std::span(&itemData, 1)) {
        if (candidate.DoesPlayerHasItem(player, earlier)) return &candidate;
    }
    return nullptr;
}

ENGINE_REGISTER(DailyConsumptionSO);

void DailyConsumptionSO::Describe(Engine::Type<DailyConsumptionSO>& type) {
    type.Field("items", &DailyConsumptionSO::items).ShortForm(&DailyConsumptionSO::items);
}

std::vector<DailyConsumptionCharge> DailyConsumptionSO::GetCharges(const PlayerDataManager& player) const {
    std::vector<DailyConsumptionCharge> charges;
    charges.reserve(items.size());
    // The order of the lines matters. If two lines each need 1 of an item and the player holds 1,
    // the first is covered and the second is paid in money. The charges point into `items`, so
    // they must not be kept beyond a change to it.
    for (const DailyConsumptionItem& item : items)
        charges.push_back({&item, item.DoesPlayerHasAnyItem(player, charges)});
    return charges;
}

float DailyConsumptionSO::GetTotalPrice() const {
    float total = 0;
    const PlayerDataManager& player = *Engine::Assets().Global<PlayerDataSO>().playerDataManager;
    for (const auto& charge : GetCharges(player)) total += charge.GetPrice();
    return total;
}

int DailyConsumptionSO::GetAmountTaken(const PlayerDataManager& player, const ItemSO& item) const {
    int taken = 0;
    // Several lines may be covered by the same item, so their amounts are added up.
    for (const DailyConsumptionCharge& charge : GetCharges(player)) {
        if (charge.coveredBy && charge.coveredBy->itemSO.Get() == &item) taken += charge.coveredBy->amount;
    }
    return taken;
}

void DailyConsumptionSO::RemoveAllConsumedItemFromPlayer(PlayerDataManager& player) const {
    // The whole plan is made before the first removal, so taking items for one line cannot change
    // how the next is met. Read prices and amounts before calling this, since a later plan is
    // based on what is left.
    for (const DailyConsumptionCharge& charge : GetCharges(player)) {
        if (charge.coveredBy) charge.coveredBy->RemoveItemFromPlayer(player);
    }
}

}  // namespace Kelmor
