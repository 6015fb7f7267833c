/*
 * Joins the record in PlayerDataSO to the scene's InventoryManager. Initialize puts the scene's
 * inventory list into a new record, and Reinitialize puts a loaded record's list into the scene;
 * after either, both sides hold the same list. Both also register this manager with PlayerDataSO,
 * whose own inventory calls are then routed back here. Item changes go to the inventory, while
 * feature flags are written straight into the record.
 */
#include "kelmor/gameplay/player/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/inventory/InventoryManager.h"
#include "kelmor/offense/OffenseSO.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(PlayerDataManager);

void PlayerDataManager::Describe(Engine::Type<PlayerDataManager>& type) {
    using Self = PlayerDataManager;
    type.Required("playerDataSO", &Self::playerDataSO)
        .Required("inventoryManager", &Self::inventoryManager)
        .Required("documentsOffenseSO", &Self::documentsOffenseSO)
        .Field("guideToUnlockReportList", &Self::guideToUnlockReportList)
        .Required("donateIncrementVariable", &Self::donateIncrementVariable)
        .Required("onHaveBuyAllUpgrades", &Self::onHaveBuyAllUpgrades);
}

void PlayerDataManager::Initialize(int day, float money) {
    SetDay(day);
    SetMoney(money);
    // The record takes over the scene's list here, so items already in the scene carry into the
    // new game.
    playerDataSO->GetPlayerData().inventoryDataList = inventoryManager->inventoryDataList;
    playerDataSO->playerDataManager = this;
}

void PlayerDataManager::Reinitialize() {
    // Written again, so that their variables and listeners catch up.
    SetDay(Day());
    SetMoney(Money());
    SetGovernmentFlyer(GovernmentFlyer());
    SetDemonstrantFlyer(DemonstrantFlyer());

    // The opposite direction to Initialize: the loaded items win, and the list the scene held
    // before is let go.
    inventoryManager->inventoryDataList = playerDataSO->GetPlayerData().inventoryDataList;
    playerDataSO->playerDataManager = this;
}

int PlayerDataManager::GetItemAmount(const ItemSO& itemSO) const {
    return inventoryManager->GetItemAmount(itemSO);
}

void PlayerDataManager::AddToInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent) {
    inventoryManager->AddToInventory(itemSO, amount, invokeNotifyEvent);
    // Checked after the item is in, so that the purchase just made counts. Once all upgrades are
    // held, each further add raises the event again, whatever the item.
    if (HoldsEveryUpgrade()) onHaveBuyAllUpgrades->RaiseEvent();
}

void PlayerDataManager::RemoveFromInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent) {
    inventoryManager->RemoveFromInventory(itemSO, amount, invokeNotifyEvent);
}

bool PlayerDataManager::HoldsEveryUpgrade() const {
    constexpr int ANY_DAY = std::numeric_limits<int>::max();
    // Looks for one upgrade still missing. Plain items and upgrades that IsAvailable refuses even
    // for the largest day do not count, and with no upgrades at all the answer is true.
    return std::ranges::none_of(Orvex::DatabaseRegistrySO::GetAssetList<ItemSO>(), [this](const auto& item) {
        const auto* upgrade = dynamic_cast<const ShopItemSO*>(item.Get());
        return upgrade && upgrade->IsAvailable(ANY_DAY) && !HasItem(*upgrade, 1);
    });
}

void PlayerDataManager::UnlockFeature(const DaySO& daySO) {
    PlayerData& record = playerDataSO->GetPlayerData();
    // Or-ing keeps earlier unlocks: a flag that is already true stays true on a day that does not
    // unlock it. No event is raised.
    record.hasUnlockDonationCorruption |= daySO.unlockDonationCorruption;
    record.hasUnlockCitizenDocument |= daySO.unlockCitizenDocument;
    record.hasUnlockDeliveryDocument |= daySO.unlockDeliveryDocument;
}

bool PlayerDataManager::IsReportUnlocked() const {
    // One unlocked guide is enough, and an empty list gives false.
    return std::ranges::any_of(guideToUnlockReportList,
                               [this](const auto& guide) { return IsGuideUnlocked(guide.Get()); });
}

}  // namespace Kelmor
