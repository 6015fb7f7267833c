#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvex/save_system/IMainSaveData.h"

namespace Orvex {

/// A save slot and the summary of what it holds.
struct SaveSlotData {
    /// Any save is later than an empty slot.
    bool IsLatestThan(const SaveSlotData& other) const;
    bool operator==(const SaveSlotData&) const = default;

    std::string profile;
    std::string slot;
    /// None for an empty slot. It may be a partial copy: enough to list, never enough to play.
    std::shared_ptr<const IMainSaveData> saveData;
};

/// Without the empty slots. Saves of the same second keep their order.
std::vector<SaveSlotData> SavesNewestFirst(std::vector<SaveSlotData> slots);

/// What is known of the save slots without reading their files. Profiles and slots keep the order in which they were
/// first added, and that order settles every tie.
class SaveSlotCache {
public:
    /// Adds the entry, or replaces the one of its profile and slot.
    void Refresh(SaveSlotData entry);
    /// So that the slot is read again. Until it is, it stands in its place as empty.
    void Forget(std::string_view profile, std::string_view slot);

    bool IsProfileExist(std::string_view profile) const;
    /// Whether the slot is known, even to be empty.
    bool IsSaveSlotExist(std::string_view profile, std::string_view slot) const;
    bool IsSaveDataExist(std::string_view profile, std::string_view slot) const;

    const std::vector<SaveSlotData>& GetAllSaveSlots() const { return entries; }
    std::vector<SaveSlotData> GetAllSaveSlots(std::string_view profile) const;

    /// The first empty slot, or else that of the oldest save, of those not passed over. No name for an unknown profile,
    /// or if every slot is passed over.
    std::string GetOldestSaveSlot(std::string_view profile,
                                  const std::function<bool(const std::string&)>& isPassedOver = nullptr) const;
    /// An empty entry when the profile has no save.
    SaveSlotData GetLatestSaveSlot(std::string_view profile) const;
    /// In seconds.
    float GetHighestPlayTime(std::string_view profile) const;
    /// The other slots saved in the same second that do not count as older, and so would be taken for the latest.
    std::vector<std::string> GetSupersededSlots(std::string_view profile, std::string_view slot) const;

private:
    const SaveSlotData* Find(std::string_view profile, std::string_view slot) const;

    std::vector<SaveSlotData> entries;    // Those of one profile stand together.
    std::vector<SaveSlotData> forgotten;  // Their places, without what they held.
};

}  // namespace Orvex
