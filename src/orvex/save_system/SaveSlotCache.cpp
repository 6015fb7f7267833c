/*
 * Keeps one flat list of slot summaries and answers from it which slot is free, oldest, latest or
 * superseded, without touching a file. Refresh fills the list and keeps the entries of one profile
 * adjacent, and the queries go through them in that order. An entry without saveData stands for an
 * empty slot.
 */
#include "orvex/save_system/SaveSlotCache.h"

#include <algorithm>

namespace Orvex {

// Against an empty slot the answer is true even when this slot is empty too, so callers that need
// a save test saveData first.
bool SaveSlotData::IsLatestThan(const SaveSlotData& other) const {
    return !other.saveData || (saveData && saveData->IsLatestThan(other.saveData.get()));
}

std::vector<SaveSlotData> SavesNewestFirst(std::vector<SaveSlotData> slots) {
    // The sort below reads through saveData, so the empty slots have to go first.
    std::erase_if(slots, [](const SaveSlotData& entry) { return !entry.saveData; });
    std::ranges::stable_sort(slots, std::greater(),
                             [](const SaveSlotData& entry) { return entry.saveData->GetSaveTime(); });
    return slots;
}

void SaveSlotCache::Refresh(SaveSlotData entry) {
    auto place = std::ranges::find(entries, entry.profile, &SaveSlotData::profile);
    // Walks to the end of the profile's run, so a new slot lands behind its siblings: with A0, A1,
    // B0 in the list, A2 is inserted before B0.
    for (; place != entries.end() && place->profile == entry.profile; ++place) {
        if (place->slot == entry.slot) return void(*place = std::move(entry));
    }
    entries.insert(place, std::move(entry));
}

bool SaveSlotCache::IsProfileExist(std::string_view profile) const {
    return std::ranges::find(entries, profile, &SaveSlotData::profile) != entries.end();
}

bool SaveSlotCache::IsSaveDataExist(std::string_view profile, std::string_view slot) const {
    const SaveSlotData* entry = Find(profile, slot);
    return entry && entry->saveData;
}

std::vector<SaveSlotData> SaveSlotCache::GetAllSaveSlots(std::string_view profile) const {
    std::vector<SaveSlotData> slots = entries;
    std::erase_if(slots, [profile](const SaveSlotData& entry) { return entry.profile != profile; });
    return slots;
}

std::string SaveSlotCache::GetOldestSaveSlot(std::string_view profile,
                                             const std::function<bool(const std::string&)>& isPassedOver) const {
    SaveSlotData oldest;
    for (const SaveSlotData& entry : GetAllSaveSlots(profile)) {
        if (isPassedOver && isPassedOver(entry.slot)) continue;
        // An empty slot ends the search at once: with Save 0 full and Save 1 empty, Save 1 is
        // returned whatever Save 2 holds.
        if (!entry.saveData) return entry.slot;
        if (!oldest.saveData || oldest.IsLatestThan(entry)) oldest = entry;
    }
    return oldest.slot;
}

SaveSlotData SaveSlotCache::GetLatestSaveSlot(std::string_view profile) const {
    SaveSlotData latest;
    for (const SaveSlotData& entry : GetAllSaveSlots(profile)) {
        // Without the first test an empty slot would pass for later than the empty start value and
        // be returned by name.
        if (entry.saveData && entry.IsLatestThan(latest)) latest = entry;
    }
    return latest;
}

float SaveSlotCache::GetHighestPlayTime(std::string_view profile) const {
    float highest = 0;
    for (const SaveSlotData& entry : GetAllSaveSlots(profile)) {
        if (entry.saveData) highest = std::max(highest, entry.saveData->GetPlayTime());
    }
    return highest;
}

// A save dated later is left alone: it only means that the clock has been set back since.
std::vector<std::string> SaveSlotCache::GetSupersededSlots(std::string_view profile, std::string_view slot) const {
    std::vector<std::string> slots;
    if (!IsSaveDataExist(profile, slot)) return slots;
    const SaveSlotData& saved = *Find(profile, slot);
    for (const SaveSlotData& other : GetAllSaveSlots(profile)) {
        // Empty slots are skipped here too, as older than the save, which is why saveData can be
        // read below.
        if (other.slot == slot || saved.IsLatestThan(other)) continue;
        if (other.saveData->GetSaveTime() == saved.saveData->GetSaveTime()) slots.push_back(other.slot);
    }
    return slots;
}

// The pointer leads into entries and holds only until the next Refresh, which may move them.
const SaveSlotData* SaveSlotCache::Find(std::string_view profile, std::string_view slot) const {
    for (const SaveSlotData& entry : entries) {
        if (entry.profile == profile && entry.slot == slot) return &entry;
    }
    return nullptr;
}

}  // namespace Orvex
