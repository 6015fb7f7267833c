#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "orvex/save_system/ISaveable.h"

namespace Engine {
struct TypeInfo;
}

namespace Orvex {

/// A saved record of any registered type.
using SaveRecord = std::shared_ptr<Engine::Tracked>;

/// Owns one saved record and stands for one save file.
class SaveContainerSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<SaveContainerSO>& type);

    /// Without the extension.
    const std::string& SaveFileName() const { return saveFileName; }

    /// The record to write: the live one or a copy.
    virtual SaveRecord ToSaveData() const = 0;
    /// Keeps a record just read as the live one, and re-links its assets. It has passed `CheckSaveData`.
    virtual void FromSaveData(SaveRecord dataToLoad) = 0;
    /// What a file of this container holds: `Engine::TypeOf<PlayerData>()`.
    virtual const Engine::TypeInfo& GetSaveType() const = 0;
    /// Replaces the live record with a fresh one.
    virtual void ResetSaveData() = 0;
    /// Throws when a record just read is not fit to be loaded.
    virtual void CheckSaveData(const Engine::Tracked& record) const;

    // For the main container, before each save. Times are in seconds.
    virtual void UpdateSavingDate() {}
    virtual float GetPlayTime() const { return 0; }
    virtual void SetPlayTime(float /*playTime*/) {}
    virtual void AddPlayTime(float /*playTime*/) {}

    /// For the global container, just before it is written: takes what it keeps from the playthrough.
    virtual void OnSavingMainContainer(SaveContainerSO& /*mainSaveContainer*/) {}
    /// For the global container, whose file could be read only after the run had begun without it: takes in the
    /// record that the file holds (it has passed `CheckSaveData`), so that writing the live one loses nothing of it. By
    /// default the file's record replaces the live one.
    virtual void MergeSaveData(SaveRecord held) { FromSaveData(std::move(held)); }

    /// None when the record is not an `ISaveable`.
    std::shared_ptr<ISaveable> GetSaveData() const { return std::dynamic_pointer_cast<ISaveable>(ToSaveData()); }

    // For authoring: one file under the key of a slot, past the save system and its cache.
    void SaveData(const std::string& saveSlot) const;
    void LoadData(const std::string& saveSlot);

private:
    void CheckFileName(Engine::Findings& findings) const;

    std::string saveFileName = "SaveContainer";
};

}  // namespace Orvex
