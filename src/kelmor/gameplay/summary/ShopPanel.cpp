/*
 * Lists the shop's goods and turns ticks into purchases in the shared day's accounts. A tick goes
 * from the entry to OnTogglePurchased, which changes the accounts and runs the full refresh again,
 * since one purchase alters what the savings cover for the other items. The entries are kept
 * between refreshes and given new items each time.
 */
#include "kelmor/gameplay/summary/ShopPanel.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/gameplay/summary/ShopEntry.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/gameplay/summary/SummaryData.h"
#include "kelmor/gameplay/summary/SummaryEntry.h"
#include "orvex/save_system/database/GenericDatabaseSO.h"

namespace Kelmor {

ENGINE_REGISTER(ShopPanel);

void ShopPanel::Describe(Engine::Type<ShopPanel>& type) {
    type.Required("playerDataSO", &ShopPanel::playerDataSO)
        .Required("shopItemDatabase", &ShopPanel::shopItemDatabase)
        .Required("shopEntryPrefab", &ShopPanel::shopEntryPrefab)
        .Required("contentParent", &ShopPanel::contentParent)
        .Required("savingsEntry", &ShopPanel::savingsEntry)
        .Field("onOpenEvent", &ShopPanel::onOpenEvent);
}

// Removes every entry under the parent, inactive ones included. The list is cleared with them, so
// that the next refresh builds new entries and does not reuse destroyed ones.
void ShopPanel::DestroyEditorPreview() {
    for (const auto* entry : contentParent->GetComponentsInChildren<ShopEntry>(Engine::Search::IncludeInactive)) {
        entry->GetObject().Destroy();
    }
    shopEntries.clear();
}

void ShopPanel::OpenPanel() {
    GetObject().SetActive(true);
    onOpenEvent.Invoke();
}

void ShopPanel::UpdateOrAddEntry(int day, std::shared_ptr<SummaryData> summary) {
    currentDay = day;
    // `summary` is this call's own copy of the pointer, so OnTogglePurchased can pass the member
    // itself and the move does not empty it.
    summaryData = std::move(summary);
    const float savings = summaryData->GetTotal();
    savingsEntry->SetEntry(savings);

    const auto items = GetItemsOnOffer();
    while (shopEntries.size() < items.size()) shopEntries.push_back(&shopEntryPrefab.Instantiate(contentParent.Get()));
    // The list grows but does not shrink here: with 5 entries and 3 items, the last two are
    // switched off and wait for a longer offer.
    for (size_t i = 0; i < shopEntries.size(); ++i) {
        shopEntries[i]->GetObject().SetActive(i < items.size());
        if (i < items.size()) ShowItem(*shopEntries[i], *items[i], savings);
    }
    onShopEntryUpdated.Raise();
}

void ShopPanel::OnTogglePurchased(ShopItemSO& item, bool isPurchased) {
    if (isPurchased) {
        summaryData->Purchased(item, 1);
    } else {
        summaryData->Unpurchased(item, 1);
    }
    UpdateOrAddEntry(currentDay, summaryData);
}

std::vector<Engine::Ref<ShopItemSO>> ShopPanel::GetItemsOnOffer() const {
    auto items = shopItemDatabase->GetObjectAssetList<ShopItemSO>();
    // Reads `currentDay`, so UpdateOrAddEntry has to store the day before it asks for the items.
    std::erase_if(items, [this](const auto& item) { return !item->IsAvailable(currentDay); });
    // A stable sort, so items that unlock on the same day keep the order of the database.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->dayToUnlock; });
    return items;
}

void ShopPanel::ShowItem(ShopEntry& entry, ShopItemSO& item, float savings) {
    entry.SetItem(item, {this, [this, &item](bool isOn) { OnTogglePurchased(item, isOn); }});
    const bool isTicked = summaryData->HasPurchased(item);  // Then it stays available, so that it can be unticked.
    // What tonight's costs take from the larder is gone tomorrow, though it is booked only as the accounts close.
    const DailyConsumptionSO* costs = summaryData->dailyConsumption.Get();
    // With 2 in the larder and 2 taken tonight, 2 > 2 fails and the item does not count as owned;
    // with 3 it does.
    const int taken = costs ? costs->GetAmountTaken(*playerDataSO->playerDataManager, item) : 0;
    // The savings already have ticked items deducted. A tick on a price of 50 brings savings of 80
    // down to 30, which no longer covers 50, so only `isTicked` keeps this entry available.
    entry.UpdateState(isTicked || savings >= static_cast<float>(item.price), isTicked,
                      playerDataSO->GetItemAmount(&item) > taken);
}

}  // namespace Kelmor
