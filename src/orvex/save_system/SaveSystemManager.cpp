/*
 * Turns requests raised on channels into saving, loading, resetting and deleting the containers of
 * a playthrough, and tracks which profile and slot are current. A save is a routine spread over
 * frames: it stamps the main container, chooses a slot, writes one container after another, moves
 * to another slot if a write fails, and then records the result in the slot cache. The listing
 * functions fill that cache from the files, and the choice of slot, the play time and the
 * superseded saves are worked out from it. In exhibition mode nothing is saved or listed, yet the
 * callback of a save still runs.
 */
#include "orvex/save_system/SaveSystemManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/TextUtils.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

namespace Orvex {

using Engine::Callback;
using Engine::Wait;

namespace {

// Used both to build and to parse slot names, which are also folder names on disk: with another
// prefix, existing saves would no longer be found.
constexpr std::string_view SLOT_PREFIX = "Save ";

struct Shared {
    Engine::Ref<SaveSystemManager> instance;
};

SaveSystemManager* Instance() {
    return Engine::Service<Shared>().instance.Get();
}

// Null in exhibition mode as well, so that the listing functions return nothing and read no file.
SaveSystemManager* InstanceIfSaving() {
    return SaveManager::IsExpoMode() ? nullptr : Instance();
}

}  // namespace

ENGINE_REGISTER(SaveSystemManager);

void SaveSystemManager::Describe(Engine::Type<SaveSystemManager>& type) {
    using Self = SaveSystemManager;
    // What is Required here is used without a null check below, while each optional reference is
    // tested first. Making one optional means adding that test wherever it is used.
    type.Field("deleteLatestSaveOnStartOver", &Self::deleteLatestSaveOnStartOver)
        .Field("newGameOnOlderSave", &Self::newGameOnOlderSave)
        .Field("profileSlotCount", &Self::profileSlotCount)
        .Field("defaultSaveSlotCount", &Self::defaultSaveSlotCount)
        .Field("minSaveDuration", &Self::minSaveDuration)
        .Field("isDetailDebug", &Self::isDetailDebug)
        .Required("playerSaveDataContainters", &Self::playerSaveDataContainters)
        .Required("mainPlayerSaveContainer", &Self::mainPlayerSaveContainer)
        .Field("globalProgressContainter", &Self::globalProgressContainter)
        .Required("newGameChannelSO", &Self::newGameChannelSO)
        .Required("saveChannelSO", &Self::saveChannelSO)
        .Required("saveWithIndicatorChannelSO", &Self::saveWithIndicatorChannelSO)
        .Required("resetChannelSO", &Self::resetChannelSO)
        .Required("deleteChannelSO", &Self::deleteChannelSO)
        .Required("loadChannelSO", &Self::loadChannelSO)
        .Required("loadingScreenChannel", &Self::loadingScreenChannel)
        .Field("savingIndicatorChannel", &Self::savingIndicatorChannel)
        .Field("savingIndicatorNoBackgroundChannel", &Self::savingIndicatorNoBackgroundChannel)
        .Required("onGlobalProgressLoadedChannel", &Self::onGlobalProgressLoadedChannel)
        .Required("saveGlobalProgressChannel", &Self::saveGlobalProgressChannel)
        .Field("onSaveFailedChannel", &Self::onSaveFailedChannel)
        .Field("onSaveLeftUnreadChannel", &Self::onSaveLeftUnreadChannel)
        .Action("SetDebugMode", &Self::SetDebugMode)
        .Rule(&Self::CheckContainers);
}

void SaveSystemManager::CheckContainers(Engine::Findings& findings) const {
    std::set<std::string> fileNames;
    for (const auto& container : playerSaveDataContainters) {
        // The files of a slot share one folder and differ only by this name, so of two containers
        // with the same name the later write would replace the earlier.
        if (!fileNames.insert(container->SaveFileName()).second) {
            findings.Error("two containers share the file " + container->SaveFileName(), "playerSaveDataContainters");
        }
    }
    // Loading goes through the same list, and only the main container's turn in it can reveal that
    // a slot no longer holds a save.
    if (std::ranges::count(playerSaveDataContainters, mainPlayerSaveContainer) == 0) {
        findings.Error("the main container is written only if the playthrough lists it", "mainPlayerSaveContainer");
    }
}

// Lifetime.

template <class Visit>
void SaveSystemManager::ForEachBinding(Visit visit) {
    using Self = SaveSystemManager;
    using Listener = SaveLoadEventChannelSO::Listener;
    // Registering and removing both go through this one list, so a channel added here is also let
    // go when the manager is disabled.
    visit(*newGameChannelSO, Listener(this, &Self::NewGame));
    visit(*saveChannelSO, Listener(this, &Self::SavePlayerData));
    visit(*saveWithIndicatorChannelSO, Listener(this, &Self::SavePlayerDataWithSavingIndicator));
    visit(*resetChannelSO, Listener(this, &Self::ResetPlayerData));
    visit(*deleteChannelSO, Listener(this, &Self::DeletePlayerData));
    visit(*loadChannelSO, Listener(this, &Self::LoadPlayerData));
    visit(*saveGlobalProgressChannel, Callback<>(this, &Self::WriteGlobalProgress));
}

void SaveSystemManager::OnCreated() {
    Engine::Service<Shared>().instance = this;
    // The mode also decides the root folder of all save files, so it has to be set before the
    // first load or save.
    SaveManager::IsExpoMode() = StartGameConfigurationSO::DisableSave();
}

void SaveSystemManager::OnEnabled() {
    ForEachBinding([](auto& channel, const auto& listener) { channel.RegisterListener(listener); });
}

void SaveSystemManager::OnDisabled() {
    ForEachBinding([](auto& channel, const auto& listener) { channel.RemoveListener(listener); });
}

// Not when created: re-linking the record needs the databases, which register as their loader is.
void SaveSystemManager::OnStarted() {
    if (SaveManager::IsExpoMode() || !globalProgressContainter) return;
    // The empty key puts this file in the saves folder itself, outside every slot. A missing,
    // damaged or unreadable file all end in a reset container, and the event is raised either way.
    // An unreadable file is tried again by WriteGlobalProgress.
    if (!SaveManager::LoadGameData(*globalProgressContainter, "")) globalProgressContainter->ResetSaveData();
    onGlobalProgressLoadedChannel->RaiseEvent();
}

// Names.

std::string SaveSystemManager::GetSaveSlot(int index) {
    return fmt::format("{}{}", SLOT_PREFIX, index);
}

std::string SaveSystemManager::GetProfileSlot(int index) {
    return fmt::format("Profile {}", index);
}

// Gives "Save 3" without a profile and "Profile 1/Save 3" with one. SaveManager splits the key at
// its first slash and throws if the rest holds another, so neither part may contain one.
std::string SaveSystemManager::GetProfileSaveSlot(const std::string& profile, const std::string& slot) {
    return profile.empty() ? slot : profile + "/" + slot;
}

// "Save 7" gives 7. A name without the prefix, without a readable number or with a negative one
// gives 0, which is also a real slot, so the result cannot tell a bad name from the first slot.
int SaveSystemManager::GetSaveSlotIndex(std::string_view slot) {
    if (!slot.starts_with(SLOT_PREFIX)) return 0;
    const std::string number = TextUtils::Replace(std::string(slot), SLOT_PREFIX, "");
    return std::max(0, Engine::NumberText::ParseInt(number).value_or(0));
}

std::string SaveSystemManager::GetNextSaveSlot(const std::string& slot) const {
    if (slot == EDITOR_SLOT) return slot;
    const int index = GetSaveSlotIndex(slot);
    // The slots form a ring: with three of them, Save 0 leads to Save 1, Save 1 to Save 2, and
    // Save 2 back to Save 0. An index beyond the range goes to Save 0 as well.
    return GetSaveSlot(index < defaultSaveSlotCount - 1 ? index + 1 : 0);
}

// Profile and slot fall back separately: a request naming only Profile 2 while Save 3 is current
// means Save 3 of Profile 2.
SaveSystemManager::Place SaveSystemManager::Resolve(const SaveLoadRequest& request) const {
    return {request.profileSlot.empty() ? current.profile : request.profileSlot,
            request.saveSlot.empty() ? current.slot : request.saveSlot};
}

// Starting, loading and deleting.

void SaveSystemManager::NewGame(const SaveLoadRequest& request) {
    SaveLoadRequest reset = request;
    // This replaces a slot named in the request. For a profile the cache does not know the name
    // comes back empty, and ResetPlayerData then stays with the current slot.
    if (newGameOnOlderSave) reset.saveSlot = profileSlotSaveData.GetOldestSaveSlot(Resolve(request).profile);
    ResetPlayerData(reset);
}

// Resets only what is in memory. A save already in the slot stays on disk, and where the next save
// goes is settled by ChooseSlotToWrite.
void SaveSystemManager::ResetPlayerData(const SaveLoadRequest& request) {
    current = Resolve(request);
    for (const auto& container : playerSaveDataContainters) container->ResetSaveData();
    ShowDebug(current, "Reset Successfully");
    // Play time is counted from this moment, so time spent before the reset does not go into the
    // next save.
    lastSaveTime = Engine::Time::Elapsed();
    request.callback();
}

void SaveSystemManager::LoadPlayerData(const SaveLoadRequest& request) {
    const Place place = Resolve(request);
    for (const auto& container : playerSaveDataContainters) {
        if (SaveManager::LoadGameData(*container, place.Key())) {
            ShowDebug(place, fmt::format("Loaded {} Successfully", container->SaveFileName()));
        } else if (container == mainPlayerSaveContainer) {
            DebugManager::LogWarning(fmt::format("{} no longer holds a save.", place.Key()), this);
            // The slot is listed as empty from now on. The current place stays as it was and the
            // callback is not run, so the requester does not go on as if loaded.
            return RefreshSaveDataCache(place, nullptr);
        }
    }
    current = place;
    lastSaveTime = Engine::Time::Elapsed();
    ShowDebug(place, "Loaded Successfully");
    request.callback();
}

void SaveSystemManager::DeletePlayerData(const SaveLoadRequest& request) {
    // Deliberately not resolved: deleting does not fall back to the current place, and an empty
    // profile means the slots that belong to no profile.
    const Place place{request.profileSlot, request.saveSlot};
    if (place.slot.empty()) return DebugManager::LogError("A request to delete a save must name its slot.", this);

    for (const auto& container : playerSaveDataContainters) {
        // The containers in memory are not reset, because they may hold the playthrough in
        // progress, as when a save deletes the slots it supersedes.
        SaveManager::DeleteGameData(*container, place.Key(), false);
        ShowDebug(place, fmt::format("Deleted {} Successfully", container->SaveFileName()));
    }
    // The key names the slot's own folder, so this clears whatever is left in it and spares the
    // other slots of the profile.
    SaveManager::DeleteProfile(place.Key());
    RefreshSaveDataCache(place, nullptr);
    ShowDebug(place, "Deleted Successfully");
    request.callback();
}

void SaveSystemManager::DeleteAllSaveData() {
    // The folder removed holds the global progress file as well as every profile and slot.
    SaveManager::DeleteAllSaveData();
}

// Saving.

void SaveSystemManager::SavePlayerData(const SaveLoadRequest& request) {
    StartSave(request, &SaveSystemManager::ShowLoadingScreen);
}

void SaveSystemManager::SavePlayerDataWithSavingIndicator(const SaveLoadRequest& request) {
    StartSave(request, &SaveSystemManager::ShowSavingIndicator);
}

void SaveSystemManager::SavePlayerDataInEditor(const std::string& profile, const std::string& saveSlot) {
    // The request below names no place and so resolves to the current one, which is swapped for
    // the duration of the save. The routine runs the callback last, after it has set the current
    // slot itself, so the remembered place wins.
    const Place remembered = std::exchange(current, {profile, saveSlot});
    SavePlayerData({.callback = {this, [this, remembered] { current = remembered; }}});
}

void SaveSystemManager::StartSave(const SaveLoadRequest& request,
                                  void (SaveSystemManager::*showIndicator)(bool) const) {
    current = IsEditorSlot() ? Place{"", std::string(EDITOR_SLOT)} : Resolve(request);

    Callback<> finish = request.callback;
    if (request.showSaveIndicator) {
        (this->*showIndicator)(true);
        // The routine outlives this call and the request is only a reference, so the callback is
        // captured by value. The indicator is hidden before the requester goes on.
        finish = {this, [this, showIndicator, callback = request.callback] {
                      (this->*showIndicator)(false);
                      callback();
                  }};
    }
    if (!request.immediateInvokeCallback) return void(StartRoutine(SaveRoutine(current, finish)));
    // Before anything is written. The save is still of the slot that was current when it was asked for.
    const Place place = current;
    finish();
    // Without a callback, since it has already run.
    StartRoutine(SaveRoutine(place, nullptr));
}

// A slot that cannot be written gives way to the next free one, and the player hears of a failure only when none took
// it.
Engine::Routine SaveSystemManager::SaveRoutine(Place place, Callback<> callback) {
    // While true, this means that writing is still worth trying. In exhibition mode it starts
    // false, which skips all writing but keeps the wait and the callback.
    bool isWritten = !SaveManager::IsExpoMode();
    if (isWritten) {
        StampMainContainer(place.profile);
        place.slot = ChooseSlotToWrite(place);
    }
    // Each pass tries one whole slot. After a failure the next slot starts again from the first
    // container, since a save is complete only with all its files in one folder.
    for (std::vector<std::string> failed; isWritten;) {
        for (const auto& container : playerSaveDataContainters) {
            isWritten = SaveManager::SaveGameData(*container, place.Key());
            if (!isWritten) break;
            ShowDebug(place, fmt::format("Saved {} Successfully", container->SaveFileName()));
            co_await Wait::NextFrame();
        }
        // Success has to leave the loop here, because isWritten is also its condition and would
        // start the writing over.
        if (isWritten) break;
        failed.push_back(place.slot);
        place.slot = NextFreeSlot(place, failed);
        isWritten = !place.slot.empty();
        if (!isWritten) break;
        DebugManager::Log(fmt::format("[SAVE SYSTEM] The save goes to {} instead", place.Key()));
        co_await Wait::NextFrame();  // A disk that fails slowly holds up one frame for each slot, not one for all.
    }
    if (isWritten) {
        // The cache must hold the new save before superseded slots are looked for, as they are
        // found by comparing with it.
        RecordSave(place);
        // The wait here comes on top of the one below: with a minSaveDuration of 1, such a save
        // takes at least 2 seconds.
        if (deleteLatestSaveOnStartOver && DeleteLatestSaveData(place)) co_await Wait::Seconds(minSaveDuration);
    }
    // Holds back the callback, and with it the hiding of the indicator, so that even a quick save
    // shows it for a while.
    co_await Wait::Seconds(minSaveDuration);
    // Only now does the current slot follow the save to where it was really written. After a
    // failure it stays as it was.
    if (isWritten) current.slot = place.slot;
    // In exhibition mode nothing was tried, so nothing is reported. The callback runs after a
    // failure too, so a game waiting for it goes on.
    if (!isWritten && !SaveManager::IsExpoMode()) ReportFailedSave();
    callback();
}

// The new play time is the profile's highest so far plus the time since the last save: with 3600
// seconds in the cache, a last save at 1000 and the clock at 1090, it is 3690. A failed save
// leaves lastSaveTime alone, so the next one still counts that stretch.
void SaveSystemManager::StampMainContainer(const std::string& profile) {
    mainPlayerSaveContainer->UpdateSavingDate();
    mainPlayerSaveContainer->SetPlayTime(profileSlotSaveData.GetHighestPlayTime(profile));
    mainPlayerSaveContainer->AddPlayTime(static_cast<float>(Engine::Time::Elapsed() - lastSaveTime));
}

// A slot whose save could not be read is passed over while it is left unread, so that the game still saves. If every
// slot is, the write itself reads it once more.
std::string SaveSystemManager::ChooseSlotToWrite(const Place& place) const {
    const auto isPassedOver = [&](const std::string& slot) { return IsLeftUnread({place.profile, slot}); };
    // A slot without a save is used as it is. The rest decides which slot to take when the current
    // one is full or left unread.
    if (!profileSlotSaveData.IsSaveDataExist(place.profile, place.slot) && !isPassedOver(place.slot)) return place.slot;
    if (!deleteLatestSaveOnStartOver) {
        const std::string oldest = profileSlotSaveData.GetOldestSaveSlot(place.profile, isPassedOver);
        return oldest.empty() ? profileSlotSaveData.GetOldestSaveSlot(place.profile) : oldest;
    }
    // In this mode saves go round the ring, even onto a slot that holds one. With three slots and
    // Save 2 current, Save 0 is tried first, then Save 1, and Save 2 itself last.
    std::string next = GetNextSaveSlot(place.slot);
    for (int tried = 1; tried < defaultSaveSlotCount && isPassedOver(next); ++tried) next = GetNextSaveSlot(next);
    return isPassedOver(next) ? GetNextSaveSlot(place.slot) : next;
}

std::string SaveSystemManager::NextFreeSlot(const Place& place, const std::vector<std::string>& failed) const {
    // The editor's slot has no neighbours, and a failed save of it must not spill into the
    // player's slots.
    if (place.slot == EDITOR_SLOT) return {};
    std::string next = place.slot;
    for (int tried = 1; tried < defaultSaveSlotCount; ++tried) {
        next = GetNextSaveSlot(next);
        const Place candidate{place.profile, next};
        // Unlike ChooseSlotToWrite, this never offers a slot that holds a save. The disk is asked
        // too, because the cache may not have read the slot yet.
        const bool isFree =
            !profileSlotSaveData.IsSaveDataExist(place.profile, next) && !IsLeftUnread(candidate) &&
            !SaveManager::CheckProfileSaveData(candidate.Key(), mainPlayerSaveContainer->SaveFileName());
        // A slot that failed may still look free. Without this check two bad slots could be
        // offered in turn for ever.
        if (isFree && std::ranges::find(failed, next) == failed.end()) return next;
    }
    return {};
}

// One unread file is enough to hold back the whole slot, since a save writes every container's
// file.
bool SaveSystemManager::IsLeftUnread(const Place& place) const {
    return std::ranges::any_of(playerSaveDataContainters, [&](const auto& container) {
        return SaveManager::IsLeftUnread(place.Key(), container->SaveFileName());
    });
}

void SaveSystemManager::RecordSave(const Place& place) {
    lastSaveTime = Engine::Time::Elapsed();
    Engine::Log::Guard(this, [this] { WriteGlobalProgress(); });
    const std::shared_ptr<ISaveable> record = mainPlayerSaveContainer->GetSaveData();
    // The cache gets a copy, because the container's own record goes on changing as the game is
    // played.
    RefreshSaveDataCache(place, record ? record->Clone() : nullptr);
    ShowDebug(place, "Saved Successfully");
}

bool SaveSystemManager::DeleteLatestSaveData(const Place& place) {
    // The names are copies, so deleting, which changes the cache, does not disturb the loop.
    for (const std::string& slot : profileSlotSaveData.GetSupersededSlots(place.profile, place.slot)) {
        DeletePlayerData({.profileSlot = place.profile, .saveSlot = slot});
    }
    return profileSlotSaveData.IsSaveDataExist(place.profile, place.slot);
}

void SaveSystemManager::SaveGlobalGameProgression() {
    if (SaveSystemManager* manager = Instance()) manager->WriteGlobalProgress();
}

// A failure is only logged: the shift is in its slot, and only the record of what outlasts it waits for a later write.
void SaveSystemManager::WriteGlobalProgress() {
    if (SaveManager::IsExpoMode() || !globalProgressContainter) return;
    // Must come before the write: what an earlier unreadable file holds is merged in first, or it
    // would be lost when the file is replaced.
    SaveManager::ReadOnceMore(*globalProgressContainter, "");
    globalProgressContainter->OnSavingMainContainer(*mainPlayerSaveContainer);
    SaveManager::SaveGameData(*globalProgressContainter, "");
}

void SaveSystemManager::ReportFailedSave() const {
    if (onSaveFailedChannel) onSaveFailedChannel->RaiseEvent();
}

void SaveSystemManager::ReportUnreadSave() const {
    if (onSaveLeftUnreadChannel) onSaveLeftUnreadChannel->RaiseEvent();
}

// Listing.

std::vector<SaveSlotData> SaveSystemManager::ReadSaveSlot() {
    SaveSystemManager* manager = InstanceIfSaving();
    if (!manager) return {};
    bool isAnyLeftUnread = false;
    for (const std::string& profile : manager->ListedProfiles())
        isAnyLeftUnread |= manager->ReadSaveProfleSlot(profile);
    if (isAnyLeftUnread) manager->ReportUnreadSave();
    return manager->profileSlotSaveData.GetAllSaveSlots();
}

std::vector<SaveSystemManager::ProfileSlots> SaveSystemManager::GetAllSaveSlot() {
    SaveSystemManager* manager = InstanceIfSaving();
    if (!manager) return {};
    std::vector<ProfileSlots> profiles;
    bool isAnyLeftUnread = false;
    for (const std::string& profile : manager->ListedProfiles()) {
        // Reading comes first, because it fills the cache that the two queries below answer from.
        // A profile without saves still gets its entry.
        isAnyLeftUnread |= manager->ReadSaveProfleSlot(profile);
        const SaveSlotCache& cache = manager->profileSlotSaveData;
        profiles.push_back({cache.GetLatestSaveSlot(profile), cache.GetAllSaveSlots(profile)});
    }
    if (isAnyLeftUnread) manager->ReportUnreadSave();
    return profiles;
}

bool SaveSystemManager::IsSaveSlotExist() {
    return std::ranges::any_of(ReadSaveSlot(), [](const SaveSlotData& entry) { return entry.saveData != nullptr; });
}

std::vector<std::string> SaveSystemManager::ListedProfiles() const {
    // Without profiles there is a single nameless one, whose slots lie directly in the saves
    // folder.
    if (profileSlotCount <= 0) return {""};
    std::vector<std::string> profiles;
    profiles.reserve(profileSlotCount);
    for (int index = 0; index < profileSlotCount; ++index) profiles.push_back(GetProfileSlot(index));
    return profiles;
}

bool SaveSystemManager::ReadSaveProfleSlot(const std::string& profile) {
    bool isAnyLeftUnread = false;
    for (int index = 0; index < defaultSaveSlotCount; ++index) {
        const Place place{profile, GetSaveSlot(index)};
        // A known slot, even an empty one, is not read again, so repeated listing costs little.
        // One left unread is tried each time, as it may have become readable.
        if (profileSlotSaveData.IsSaveSlotExist(profile, place.slot) && !IsLeftUnread(place)) continue;
        RefreshSaveDataCache(place, ReadMainSaveData(place));
        // Asked only after the attempt, since a load can both mark a file as unread and clear that
        // mark.
        isAnyLeftUnread |= IsLeftUnread(place);
    }
    return isAnyLeftUnread;
}

std::shared_ptr<ISaveable> SaveSystemManager::ReadMainSaveData(const Place& place) {
    // The main container is borrowed for reading and reset afterwards, so whatever it held is
    // gone. Slots not yet in the cache should therefore be listed before a playthrough is under
    // way.
    SaveContainerSO& container = *mainPlayerSaveContainer;
    if (!SaveManager::CheckProfileSaveData(place.Key(), container.SaveFileName())) return nullptr;
    if (!SaveManager::LoadGameData(container, place.Key())) return nullptr;
    std::shared_ptr<ISaveable> record = container.GetSaveData();
    container.ResetSaveData();
    return record;
}

void SaveSystemManager::RefreshSaveDataCache(const Place& place, const std::shared_ptr<ISaveable>& record) {
    // The editor's slot stays out of the cache, so it neither shows up in lists nor counts towards
    // the oldest save or the highest play time.
    if (place.slot == EDITOR_SLOT) return;
    // A null record, or one that is no IMainSaveData, becomes an empty slot. That is how deleted
    // and vanished saves are entered.
    profileSlotSaveData.Refresh({place.profile, place.slot, std::dynamic_pointer_cast<IMainSaveData>(record)});
}

// Indicators.

Callback<> SaveSystemManager::ShowSaveIndicatorScreen() {
    const SaveSystemManager* manager = Instance();
    if (!manager) return {};
    manager->ShowLoadingScreen(true);
    // The returned callback hides only the indicator and leaves the loading screen up. It captures
    // the channel and not the manager, so it does not need the manager any more.
    return [indicator = manager->savingIndicatorChannel] {
        if (indicator) indicator->RaiseEvent(false);
    };
}

void SaveSystemManager::ShowLoadingScreen(bool isShow) const {
    // The loading screen goes up before the indicator and comes down after it, so the indicator is
    // not shown without its background.
    if (isShow) loadingScreenChannel->RaiseEvent(true);
    if (savingIndicatorChannel) savingIndicatorChannel->RaiseEvent(isShow);
    if (!isShow) loadingScreenChannel->RaiseEvent(false);
}

void SaveSystemManager::ShowSavingIndicator(bool isShow) const {
    if (savingIndicatorNoBackgroundChannel) savingIndicatorNoBackgroundChannel->RaiseEvent(isShow);
}

void SaveSystemManager::ShowDebug(const Place& place, std::string_view message) const {
    if (!logsDetails) return;
    DebugManager::Log(fmt::format("[SAVE SYSTEM] Profile ( {} ) Slot( {} ) is {}", place.profile, place.slot, message));
}

}  // namespace Orvex
