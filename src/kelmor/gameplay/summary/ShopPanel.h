#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"

namespace Orvex {
class GenericDatabaseSO;
}

namespace Kelmor {

class PlayerDataSO;
class ShopEntry;
class ShopItemSO;
class SummaryEntry;
struct SummaryData;

/// The evening shop. A tick only enters the purchase in the day's accounts: the goods come when those are booked.
class ShopPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<ShopPanel>& type);

    /// Clears away any lines that content put there to see the layout.
    void DestroyEditorPreview();
    void OpenPanel();
    /// Lists what is on offer that day, and what the savings still cover.
    void UpdateOrAddEntry(int day, std::shared_ptr<SummaryData> summary);
    void OnTogglePurchased(ShopItemSO& item, bool isPurchased);

    Engine::Event<> onShopEntryUpdated;

private:
    std::vector<Engine::Ref<ShopItemSO>> GetItemsOnOffer() const;
    void ShowItem(ShopEntry& entry, ShopItemSO& item, float savings);

    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Orvex::GenericDatabaseSO> shopItemDatabase;
    Engine::Template<ShopEntry> shopEntryPrefab;
    Engine::Ref<Engine::Object> contentParent;
    Engine::Ref<SummaryEntry> savingsEntry;
    Engine::WiredEvent onOpenEvent;

    std::vector<Engine::Ref<ShopEntry>> shopEntries;
    std::shared_ptr<SummaryData> summaryData;
    int currentDay = 0;
};

}  // namespace Kelmor
