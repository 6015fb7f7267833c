/*
 * Serves variable, gallery and diary requests from one shared progress record, and lets the save
 * hooks replace it, merge into it or reset it. A fresh record exists from the start, so reads work
 * before a load. Loading swaps in another object and then resolves its asset references, so a
 * reference taken from GetGlobalProgressData earlier no longer leads to the current record. Saving
 * a playthrough also copies its day in here.
 */
#include "kelmor/gameplay/player/GlobalProgressSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/gallery/GallerySO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "orvex/save_system/database/BaseDatabaseSO.h"
#include "orvex/utility/variable/VariableDatabaseSO.h"

namespace Kelmor {

ENGINE_REGISTER(GlobalProgressSO);

void GlobalProgressSO::Describe(Engine::Type<GlobalProgressSO>& type) {
    type.Base<SaveContainerSO>()
        .Required("globalVariableDatabase", &GlobalProgressSO::globalVariableDatabase)
        .Action("ResetGlobalVariable", &GlobalProgressSO::ResetGlobalVariable)
        .Action("UnlockAllGallery", &GlobalProgressSO::UnlockAllGallery)
        .Action("ClearGallery", &GlobalProgressSO::ClearGallery);
}

Orvex::BoxedValue GlobalProgressSO::GetVariableValue(const Orvex::VariableSO& variableSO) const {
    return globalProgressData->variableRuntimeStatus.GetValue(variableSO);
}

void GlobalProgressSO::SetVariableValue(const Orvex::VariableSO& variableSO, const Orvex::BoxedValue& value) {
    globalProgressData->variableRuntimeStatus.SetValue(variableSO, value);
}

void GlobalProgressSO::ResetGlobalVariable() {
    // In this order: each reset value is written back into the record.
    globalVariableDatabase->ResetVariableValue();
    globalProgressData->variableRuntimeStatus.Clear();
}

void GlobalProgressSO::UnlockAllGallery(const Orvex::BaseDatabaseSO& galleryDatabase) {
    // The list must hold no null entry, as each one is dereferenced.
    for (const auto& gallery : galleryDatabase.GetObjectAssetList<GallerySO>())
        globalProgressData->UnlockGallery(*gallery);
}

DiaryDataList GlobalProgressSO::GetAllDiaryDataList(const DiarySO* diarySO) const {
    return DiaryPages::Of(PlayerDiaryDataList(), diarySO);
}

void GlobalProgressSO::AddOrUpdateDiaryDecoration(std::shared_ptr<DiaryData> diaryData, int decorationIndex) {
    DiaryPages::AddOrUpdate(PlayerDiaryDataList(), std::move(diaryData), decorationIndex);
}

std::vector<Engine::Ref<DiaryDecorationSO>> GlobalProgressSO::GetUsedDecorationList() const {
    return DiaryPages::UsedDecorations(PlayerDiaryDataList());
}

void GlobalProgressSO::FromSaveData(Orvex::SaveRecord dataToLoad) {
    // The cast is unchecked: the record must be of the type that GetSaveType names, and must not
    // be null, as the next line uses it.
    globalProgressData = std::static_pointer_cast<GlobalProgressData>(std::move(dataToLoad));
    globalProgressData->LoadSOReferences();
}

void GlobalProgressSO::MergeSaveData(Orvex::SaveRecord held) {
    // Unlike a load, this keeps the current record object and folds the held one into it, so
    // references into the record's owner stay valid.
    globalProgressData->Merge(*std::static_pointer_cast<GlobalProgressData>(std::move(held)));
}

const Engine::TypeInfo& GlobalProgressSO::GetSaveType() const {
    return Engine::TypeOf<GlobalProgressData>();
}

void GlobalProgressSO::OnSavingMainContainer(SaveContainerSO& mainSaveContainer) {
    // Any other kind of container fails the cast and changes nothing. The day is passed on as it
    // is, without a comparison here.
    if (const auto* playthrough = dynamic_cast<const PlayerDataSO*>(&mainSaveContainer)) {
        globalProgressData->SetMaxReachedDay(playthrough->Day());
    }
}

}  // namespace Kelmor
