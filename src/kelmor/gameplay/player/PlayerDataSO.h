#pragma once

#include <memory>
#include <vector>

#include "kelmor/gameplay/player/PlayerData.h"
#include "orvex/save_system/SaveContainerSO.h"

namespace Orvex {
class BaseEventChannelSO;
class BoolVariableSO;
class FloatEventChannelSO;
class IntEventChannelSO;
class IntVariableSO;
class VariableSO;
}  // namespace Orvex

namespace Kelmor {

class GuideEventChannelSO;
class ItemSO;
class MoneyObjectiveData;
class PlayerDataManager;

/// Owns the record of the playthrough, and is the main save container. Its setters announce each change and mirror it
/// into the game's variables. A new game or a load replaces the record, so keep no reference into it.
class PlayerDataSO : public Orvex::SaveContainerSO {
public:
    static void Describe(Engine::Type<PlayerDataSO>& type);

    PlayerData& GetPlayerData() const { return *playerData; }

    float Money() const { return playerData->money; }
    void SetMoney(float money);
    void AddMoney(float amount) { SetMoney(Money() + amount); }
    int Day() const { return playerData->day; }
    /// Running objectives age by a day at every call.
    void SetDay(int day);

    // Flyers handed out over the playthrough.
    int GovernmentFlyer() const { return playerData->governmentFlyer; }
    void SetGovernmentFlyer(int count);
    int DemonstrantFlyer() const { return playerData->demonstrantFlyer; }
    void SetDemonstrantFlyer(int count);
    /// Pays what today's first available flyer of the demonstrators earns, if there is one.
    void GainDemonstrantPamphletReward();
    /// The variables that mirror the record, and are written again from it whenever a game is loaded.
    std::vector<const Orvex::VariableSO*> GetMirrorVariables() const;

    bool HasUnlockDonationCorruption() const { return playerData->hasUnlockDonationCorruption; }
    bool HasUnlockCitizenDocument() const { return playerData->hasUnlockCitizenDocument; }
    bool HasUnlockDeliveryDocument() const { return playerData->hasUnlockDeliveryDocument; }

    // Guides.
    const GuideList& UnlockedGuides() const { return playerData->unlockedGuides; }
    void UnlockGuide(const GuideList& guideList);
    void UnlockGuide(GuideSO* guideSO, bool updateGuideWindow);
    void RaiseEventUnlockedGuides() const;
    bool IsGuideUnlocked(const GuideSO* guideSO) const { return playerData->HasUnlock(guideSO); }
    bool IsPlateNumberGuideUnlocked() const { return IsGuideUnlocked(plateNumberGuideSO.Get()); }
    bool HasUnlockAnyOffense() const;

    // The diary.
    const DiaryDataList& UnlockedDiaryList() const { return playerData->unlockedDiaryDataList; }
    void UnlockDiary(DiarySO* diarySO) { playerData->UnlockDiary(diarySO); }
    std::vector<Engine::Ref<DiaryDecorationSO>> GetUsedDecorationList() const;

    // The inventory, without notifications. Outside a running game it holds nothing and takes nothing.
    void AddToInventory(ItemSO* itemSO, int amount);
    void RemoveFromInventory(ItemSO* itemSO, int amount);
    int GetItemAmount(const ItemSO* itemSO) const;
    const std::vector<Engine::Ref<ItemSO>>& GetFoodItems() const { return foodItems; }
    int GetFoodItemsAmount() const;

    // Objectives and variables.
    ObjectiveDataList& ActiveObjectiveList() const { return playerData->activeObjectiveList; }
    /// The payments that tonight's summary charges.
    std::vector<std::shared_ptr<MoneyObjectiveData>> GetDueDateObjectiveList() const;
    Orvex::VariableRuntimeStatus& GetVariableRuntimeStatus() const { return playerData->variableRuntimeStatus; }

    // As a save container.
    Orvex::SaveRecord ToSaveData() const override { return playerData; }
    void CheckSaveData(const Engine::Tracked& record) const override;
    void FromSaveData(Orvex::SaveRecord dataToLoad) override;
    const Engine::TypeInfo& GetSaveType() const override;
    void ResetSaveData() override { playerData = std::make_shared<PlayerData>(); }
    void UpdateSavingDate() override;
    float GetPlayTime() const override { return playerData->playTime; }
    void SetPlayTime(float playTime) override { playerData->playTime = playTime; }
    void AddPlayTime(float playTime) override { playerData->playTime += playTime; }

    /// Of the running game, which registers itself.
    Engine::Ref<PlayerDataManager> playerDataManager;
    Engine::Ref<GuideEventChannelSO> onUnlockNewGuideChannel;
    /// Whether the day is being tried again. Content writes it and the memo reads it.
    Engine::Ref<Orvex::BoolVariableSO> hasRetryVariable;

private:
    Engine::Ref<Orvex::FloatEventChannelSO> moneyChangedChannel;
    Engine::Ref<Orvex::IntEventChannelSO> dayChangedChannel;
    Engine::Ref<Orvex::BoolVariableSO> isEndStoryVariable;
    Engine::Ref<Orvex::IntVariableSO> moneyVariable;
    Engine::Ref<Orvex::IntVariableSO> governmentFlyerVariable;
    Engine::Ref<Orvex::IntVariableSO> demonstrantFlyerVariable;
    std::vector<Engine::Ref<ItemSO>> foodItems;
    /// The page that brings in the odd-even policy.
    Engine::Ref<GuideSO> plateNumberGuideSO;

    std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
};

}  // namespace Kelmor
