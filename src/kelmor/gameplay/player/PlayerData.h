#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelmor/gameplay/player/DiaryDataList.h"
#include "orvex/save_system/IMainSaveData.h"
#include "orvex/utility/variable/VariableRuntimeStatus.h"

namespace Kelmor {

class GuideSO;
class InventoryData;
class ObjectiveData;
struct SummaryData;

using GuideList = std::vector<Engine::Ref<GuideSO>>;
using InventoryDataList = std::vector<std::shared_ptr<InventoryData>>;
using ObjectiveDataList = std::vector<std::shared_ptr<ObjectiveData>>;

/// The saved record of one playthrough. A running game changes it through `PlayerDataSO`, which announces each change.
class PlayerData : public Orvex::IMainSaveData {
public:
    /// Where a loaded game resumes.
    enum class SaveLocation { StartDay, Summary };

    static constexpr std::string_view SAVE_DATE_FORMAT = "dd/MM/yyyy HH:mm:ss";

    static void Describe(Engine::Type<PlayerData>& type);

    // Unlocking nothing, or the same thing again, does nothing.
    void UnlockGuide(GuideSO* guideSO);
    void UnlockDiary(DiarySO* diarySO);
    bool HasUnlock(const GuideSO* guideSO) const;
    bool HasUnlock(const DiarySO* diarySO) const { return !GetAllDiaryDataList(diarySO).empty(); }

    DiaryDataList GetAllDiaryDataList(const DiarySO* diarySO) const;
    /// Replaces the page at `decorationIndex` among those of the same diary, or appends it where there are fewer.
    void AddOrUpdateDiaryDecoration(std::shared_ptr<DiaryData> diaryData, int decorationIndex);

    // What a save card shows. A record that was never saved is dated when it is first asked.
    std::string GetStringSaveData(std::string_view format) const;
    Engine::DateTime GetSaveTime() const override;
    float GetPlayTime() const override { return playTime; }
    /// Rounded down, with the net income of an open summary.
    float GetSavingMoney() const;
    /// By save time, then by day, then by play time.
    bool IsLatestThan(const IMainSaveData* other) const override;

    /// Only as much as a save card needs. It is never loaded into a game.
    std::shared_ptr<ISaveable> Clone() const override;
    void LoadSOReferences() override;

    SaveLocation saveLocation = SaveLocation::StartDay;
    float playTime = 0;  // Seconds.
    mutable std::string saveDate;
    float money = 0;
    int day = 0;
    int governmentFlyer = 0;
    int demonstrantFlyer = 0;
    bool hasUnlockDonationCorruption = false;
    bool hasUnlockCitizenDocument = false;
    bool hasUnlockDeliveryDocument = false;
    GuideList unlockedGuides;  // Saved as the ids below.
    std::vector<std::string> unlockedGuideIdList;
    DiaryDataList unlockedDiaryDataList;
    std::vector<std::string> unlockedDiaryIdList;  // More diaries to unlock on loading.
    ObjectiveDataList activeObjectiveList;
    /// Never none. While a game runs, the inventory manager holds the same list.
    std::shared_ptr<InventoryDataList> inventoryDataList = std::make_shared<InventoryDataList>();
    Orvex::VariableRuntimeStatus variableRuntimeStatus;
    /// Of the day being closed.
    std::shared_ptr<SummaryData> summaryData;

private:
    void LinkGuides();
    void LinkDiaries();
    void LinkInventory();
};

}  // namespace Kelmor
