/*
 * Holds what save containers have in common: the check of a record just read, and the authoring
 * actions that save or load one container through SaveManager. Subclasses supply the record and
 * its type.
 */
#include "orvex/save_system/SaveContainerSO.h"

#include "engine/reflect/Type.h"
#include "orvex/save_system/IMainSaveData.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

void SaveContainerSO::Describe(Engine::Type<SaveContainerSO>& type) {
    type.Field("saveFileName", &SaveContainerSO::saveFileName)
        .Action("SaveData", &SaveContainerSO::SaveData)
        .Action("LoadData", &SaveContainerSO::LoadData)
        .Rule(&SaveContainerSO::CheckFileName);
}

void SaveContainerSO::CheckSaveData(const Engine::Tracked& record) const {
    // The type must match exactly; a record of a derived type is refused too.
    if (typeid(record) != *GetSaveType().id) throw std::runtime_error("it holds no " + GetSaveType().name);
    const auto* mainRecord = dynamic_cast<const IMainSaveData*>(&record);
    // A default DateTime is the minimum date, which GetSaveTime gives for a date that cannot be
    // read. Records that are no IMainSaveData skip this test.
    if (mainRecord && mainRecord->GetSaveTime() == Engine::DateTime()) {
        throw std::runtime_error("its save date is no date");
    }
}

void SaveContainerSO::SaveData(const std::string& saveSlot) const {
    // A false result ends the call without the success message.
    if (!SaveManager::SaveGameData(*this, saveSlot)) return;
    DebugManager::Log(fmt::format("{} on Profile Slot({}) is Saved Successfully", Name(), saveSlot));
}

void SaveContainerSO::LoadData(const std::string& saveSlot) {
    if (!SaveManager::LoadGameData(*this, saveSlot)) return;
    DebugManager::Log(fmt::format("{} on Profile Slot({}) is Loaded Successfully", Name(), saveSlot));
}

// The name is checked as authored, because it stands for a file and must not lead into another
// folder.
void SaveContainerSO::CheckFileName(Engine::Findings& findings) const {
    if (!SaveManager::IsPlainName(saveFileName)) findings.Error("a file name must not be a path", "saveFileName");
}

}  // namespace Orvex
