#pragma once

#include <memory>
#include <vector>

#include "kelmor/gameplay/player/GlobalProgressData.h"
#include "orvex/save_system/SaveContainerSO.h"

namespace Orvex {
class BaseDatabaseSO;
class VariableDatabaseSO;
}  // namespace Orvex

namespace Kelmor {

/// Owns the progress that is kept across playthroughs, and stands for its file. Loading that file replaces the record.
class GlobalProgressSO : public Orvex::SaveContainerSO {
public:
    static void Describe(Engine::Type<GlobalProgressSO>& type);

    GlobalProgressData& GetGlobalProgressData() const { return *globalProgressData; }

    // The global variables.
    Orvex::BoxedValue GetVariableValue(const Orvex::VariableSO& variableSO) const;
    void SetVariableValue(const Orvex::VariableSO& variableSO, const Orvex::BoxedValue& value);
    void ResetGlobalVariable();

    // The gallery.
    void UnlockAllGallery(const Orvex::BaseDatabaseSO& galleryDatabase);
    void ClearGallery() { globalProgressData->ClearGallery(); }

    // The diary of the extras.
    DiaryDataList& PlayerDiaryDataList() const { return globalProgressData->playerDiaryDataList; }
    DiaryDataList GetAllDiaryDataList(const DiarySO* diarySO) const;
    /// Replaces the page at `decorationIndex` among those of the same diary, or appends it where there are fewer.
    void AddOrUpdateDiaryDecoration(std::shared_ptr<DiaryData> diaryData, int decorationIndex);
    std::vector<Engine::Ref<DiaryDecorationSO>> GetUsedDecorationList() const;

    // As a save container.
    Orvex::SaveRecord ToSaveData() const override { return globalProgressData->Clone(); }
    void FromSaveData(Orvex::SaveRecord dataToLoad) override;
    const Engine::TypeInfo& GetSaveType() const override;
    void ResetSaveData() override { globalProgressData = std::make_shared<GlobalProgressData>(); }
    void OnSavingMainContainer(SaveContainerSO& mainSaveContainer) override;
    void MergeSaveData(Orvex::SaveRecord held) override;

private:
    Engine::Ref<Orvex::VariableDatabaseSO> globalVariableDatabase;

    std::shared_ptr<GlobalProgressData> globalProgressData = std::make_shared<GlobalProgressData>();
};

}  // namespace Kelmor
