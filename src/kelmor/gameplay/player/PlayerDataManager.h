#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"

namespace Kelmor {

class DaySO;
class InventoryManager;
class OffenseSO;

/// How the booth reads and changes the playthrough. It joins the saved record to the scene's inventory.
class PlayerDataManager : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerDataManager>& type);

    // One of these two comes before anything else touches the record.
    /// For a new game, whose record was just reset.
    void Initialize(int day, float money);
    /// For a record that was just loaded.
    void Reinitialize();

    float Money() const { return playerDataSO->Money(); }
    void SetMoney(float money) { playerDataSO->SetMoney(money); }
    int Day() const { return playerDataSO->Day(); }
    void SetDay(int day) { playerDataSO->SetDay(day); }
    int GovernmentFlyer() const { return playerDataSO->GovernmentFlyer(); }
    void SetGovernmentFlyer(int count) { playerDataSO->SetGovernmentFlyer(count); }
    int DemonstrantFlyer() const { return playerDataSO->DemonstrantFlyer(); }
    void SetDemonstrantFlyer(int count) { playerDataSO->SetDemonstrantFlyer(count); }

    // The inventory.
    int GetItemAmount(const ItemSO& itemSO) const;
    bool HasItem(const ItemSO& itemSO, int amount) const { return GetItemAmount(itemSO) >= amount; }
    void AddToInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent);
    void RemoveFromInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent);

    // Features. None is ever locked again.
    void UnlockFeature(const DaySO& daySO);
    bool HasUnlockDonationCorruption() const { return playerDataSO->HasUnlockDonationCorruption(); }
    bool HasUnlockCitizenDocument() const { return playerDataSO->HasUnlockCitizenDocument(); }
    bool HasUnlockDeliveryDocument() const { return playerDataSO->HasUnlockDeliveryDocument(); }
    bool HasUnlockAnyDocument() const { return HasUnlockCitizenDocument() || HasUnlockDeliveryDocument(); }

    // Guides.
    const GuideList& UnlockedGuides() const { return playerDataSO->UnlockedGuides(); }
    void UnlockGuide(const GuideList& guideList) { playerDataSO->UnlockGuide(guideList); }
    void UnlockGuide(GuideSO* guideSO, bool updateGuideWindow) {
        playerDataSO->UnlockGuide(guideSO, updateGuideWindow);
    }
    void RaiseEventUnlockedGuides() const { playerDataSO->RaiseEventUnlockedGuides(); }
    bool IsGuideUnlocked(const GuideSO* guideSO) const { return playerDataSO->IsGuideUnlocked(guideSO); }
    bool HasUnlockAnyOffense() const { return playerDataSO->HasUnlockAnyOffense(); }
    bool IsReportUnlocked() const;

    // The diary.
    const DiaryDataList& UnlockedDiaryList() const { return playerDataSO->UnlockedDiaryList(); }
    void UnlockDiary(DiarySO* diarySO) { playerDataSO->UnlockDiary(diarySO); }

    Engine::Ref<PlayerDataSO> playerDataSO;
    /// The offence of a driver whose papers are wrong.
    Engine::Ref<OffenseSO> documentsOffenseSO;
    /// What the player gave away on the day that was last settled.
    Engine::Ref<Orvex::IntVariableSO> donateIncrementVariable;

private:
    bool HoldsEveryUpgrade() const;

    Engine::Ref<InventoryManager> inventoryManager;
    GuideList guideToUnlockReportList;
    Engine::Ref<Orvex::BaseEventChannelSO> onHaveBuyAllUpgrades;
};

}  // namespace Kelmor
