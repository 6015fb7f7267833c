#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/save_system/SaveContainerSO.h"
#include "orvex/save_system/SaveSlotCache.h"

namespace Orvex {

class BaseEventChannelSO;
class BoolEventChannelSO;
class SaveLoadEventChannelSO;
struct SaveLoadRequest;

/// Serves the requests to save, load, reset and delete a playthrough, whose consecutive saves walk round the slots.
/// It also lists the slots for the menus, measures play time, and keeps the progress that outlasts playthroughs.
class SaveSystemManager : public Engine::Component {
public:
    /// The slot in use before any new game or load. It takes part in no rotation and no listing.
    static constexpr std::string_view EDITOR_SLOT = "Editor";

    struct ProfileSlots {
        SaveSlotData latest;
        std::vector<SaveSlotData> all;
    };

    static void Describe(Engine::Type<SaveSystemManager>& type);

    // Listing. There is nothing to list without a manager or with saving disabled. Reading a slot for the first time
    // leaves the main container with a fresh record, so list before a game starts. A slot whose file cannot be read
    // for now lists as empty, and the player is told that a save is kept unread.
    /// Every slot of every profile, the empty ones too.
    static std::vector<SaveSlotData> ReadSaveSlot();
    static std::vector<ProfileSlots> GetAllSaveSlot();
    /// Whether any slot holds a save.
    static bool IsSaveSlotExist();

    static void SaveGlobalGameProgression();
    /// Shows the loading screen with the saving indicator. The result hides the indicator, and only that.
    static Engine::Callback<> ShowSaveIndicatorScreen();
    /// The files only: the listing stays as it is.
    static void DeleteAllSaveData();

    // Names.
    static std::string GetSaveSlot(int index);
    static std::string GetProfileSlot(int index);
    /// The key of a slot's files.
    static std::string GetProfileSaveSlot(const std::string& profile, const std::string& slot);
    /// 0 for a name that is not a numbered slot's.
    static int GetSaveSlotIndex(std::string_view slot);
    std::string GetNextSaveSlot(const std::string& slot) const;

    /// What a request that names no profile or slot means.
    const std::string& CurrentProfile() const { return current.profile; }
    const std::string& CurrentSlot() const { return current.slot; }
    bool IsEditorSlot() const { return current.slot == EDITOR_SLOT; }

    /// The first container of the playthrough that is a `T`, or none.
    template <class T>
    T* GetSaveContainer() const {
        for (const auto& container : playerSaveDataContainters) {
            if (T* wanted = dynamic_cast<T*>(container.Get())) return wanted;
        }
        return nullptr;
    }

    // For authoring.
    /// Saves to that slot, and then goes back to the current one.
    void SavePlayerDataInEditor(const std::string& profile, const std::string& saveSlot);
    /// Makes `isDetailDebug` count.
    void SetDebugMode() { logsDetails = isDetailDebug; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    struct Place {
        std::string Key() const { return GetProfileSaveSlot(profile, slot); }

        std::string profile;
        std::string slot;
    };

    template <class Visit>
    void ForEachBinding(Visit visit);
    void CheckContainers(Engine::Findings& findings) const;

    // The requests.
    void NewGame(const SaveLoadRequest& request);
    void ResetPlayerData(const SaveLoadRequest& request);
    /// Does not call back when the slot turns out to hold no save.
    void LoadPlayerData(const SaveLoadRequest& request);
    void DeletePlayerData(const SaveLoadRequest& request);
    void SavePlayerData(const SaveLoadRequest& request);
    void SavePlayerDataWithSavingIndicator(const SaveLoadRequest& request);

    Place Resolve(const SaveLoadRequest& request) const;
    void StartSave(const SaveLoadRequest& request, void (SaveSystemManager::*showIndicator)(bool) const);
    Engine::Routine SaveRoutine(Place place, Engine::Callback<> callback);
    void StampMainContainer(const std::string& profile);
    std::string ChooseSlotToWrite(const Place& place) const;
    /// After `place`, none of `failed`; empty if there is none.
    std::string NextFreeSlot(const Place& place, const std::vector<std::string>& failed) const;
    bool IsLeftUnread(const Place& place) const;
    void RecordSave(const Place& place);
    bool DeleteLatestSaveData(const Place& place);
    void WriteGlobalProgress();
    void ReportFailedSave() const;
    void ReportUnreadSave() const;

    std::vector<std::string> ListedProfiles() const;
    /// Whether a slot is left unread, and so stands as empty.
    bool ReadSaveProfleSlot(const std::string& profile);
    std::shared_ptr<ISaveable> ReadMainSaveData(const Place& place);
    void RefreshSaveDataCache(const Place& place, const std::shared_ptr<ISaveable>& record);

    void ShowLoadingScreen(bool isShow) const;
    void ShowSavingIndicator(bool isShow) const;
    void ShowDebug(const Place& place, std::string_view message) const;

    /// A save goes to the next slot, and not to the oldest; and deletes any that would pass for a later one.
    bool deleteLatestSaveOnStartOver = true;
    /// A new game takes the first empty slot, or else the oldest.
    bool newGameOnOlderSave = true;
    /// How many numbered profiles are listed. With none, the unnamed profile is.
    int profileSlotCount = 3;
    int defaultSaveSlotCount = 10;
    float minSaveDuration = 0.5f;  // seconds
    bool isDetailDebug = false;

    std::vector<Engine::Ref<SaveContainerSO>> playerSaveDataContainters;
    Engine::Ref<SaveContainerSO> mainPlayerSaveContainer;
    Engine::Ref<SaveContainerSO> globalProgressContainter;

    Engine::Ref<SaveLoadEventChannelSO> newGameChannelSO;
    Engine::Ref<SaveLoadEventChannelSO> saveChannelSO;
    Engine::Ref<SaveLoadEventChannelSO> saveWithIndicatorChannelSO;
    Engine::Ref<SaveLoadEventChannelSO> resetChannelSO;
    Engine::Ref<SaveLoadEventChannelSO> deleteChannelSO;
    Engine::Ref<SaveLoadEventChannelSO> loadChannelSO;
    Engine::Ref<BoolEventChannelSO> loadingScreenChannel;
    Engine::Ref<BoolEventChannelSO> savingIndicatorChannel;
    Engine::Ref<BoolEventChannelSO> savingIndicatorNoBackgroundChannel;
    Engine::Ref<BaseEventChannelSO> onGlobalProgressLoadedChannel;
    Engine::Ref<BaseEventChannelSO> saveGlobalProgressChannel;
    /// Raised when a save could not be written, as the save ends, so that the player is not left thinking it was.
    Engine::Ref<BaseEventChannelSO> onSaveFailedChannel;
    /// Raised by a listing that had to leave a slot unread, whose save then seems to be gone though it is kept.
    Engine::Ref<BaseEventChannelSO> onSaveLeftUnreadChannel;

    SaveSlotCache profileSlotSaveData;
    Place current{"", std::string(EDITOR_SLOT)};
    double lastSaveTime = 0;  // Scaled time of the last save, load or reset.
    bool logsDetails = false;
};

}  // namespace Orvex
