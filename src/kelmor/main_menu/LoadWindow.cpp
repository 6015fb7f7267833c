/*
 * Lists saves on a pool of cards and loads or deletes one through the save channels. Opening the
 * window runs RefreshSaveSlots, which gives each card callbacks that lead to Ask. A yes in the
 * prompt then runs LoadGame or DeleteSave on the save that was asked about. LoadGame learns
 * whether the read worked from a flag in StartGameSettings, which FinishLoadSaveData clears.
 */
#include "kelmor/main_menu/LoadWindow.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerData.h"
#include "kelmor/main_menu/LoadCardEntry.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "kelmor/ui/window/PromptWindow.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/save_system/SaveSystemManager.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

using Orvex::SaveSlotData;
using Orvex::SaveSystemManager;

ENGINE_REGISTER(LoadWindow);

void LoadWindow::Describe(Engine::Type<LoadWindow>& type) {
    using Self = LoadWindow;
    type.Base<BaseWindow>()
        .Required("loadEntryPrefab", &Self::loadEntryPrefab)
        .Required("loadEntryParent", &Self::loadEntryParent)
        .Required("promptWindow", &Self::promptWindow)
        .Required("resetEventChannel", &Self::resetEventChannel)
        .Required("loadEventChannel", &Self::loadEventChannel)
        .Required("deleteEventChannel", &Self::deleteEventChannel)
        .Field("loadGamePromptText", &Self::loadGamePromptText)
        .Field("deleteGamePromptText", &Self::deleteGamePromptText)
        .Field("daySlotFormatText", &Self::daySlotFormatText)
        .Field("extraShownEntry", &Self::extraShownEntry)
        .Action("RaiseEventResetSave", &Self::RaiseEventResetSave);
}

void LoadWindow::OpenWindow(Engine::Callback<> onLoad) {
    // Kept until this overload is called again, so opening the window through a BaseWindow
    // overload still uses the earlier callback.
    onLoadGame = std::move(onLoad);
    OpenWindow(nullptr, nullptr, true);
}

void LoadWindow::RaiseEventResetSave(int index) const {
    resetEventChannel->RaiseEvent({.profileSlot = SaveSystemManager::GetProfileSlot(index),
                                   .saveSlot = SaveSystemManager::GetSaveSlot(0),
                                   .immediateInvokeCallback = true});
}

void LoadWindow::RefreshSaveSlots() {
    // The slots decide how many cards exist, and the saves how many are filled. With 10 slots, 3
    // saves and an extraShownEntry of 1, cards 1 to 3 show saves, card 4 is empty and the other 6
    // are hidden.
    const std::vector<SaveSlotData> slots = SaveSystemManager::ReadSaveSlot();
    const std::vector<SaveSlotData> saves = Orvex::SavesNewestFirst(slots);
    while (loadEntries.size() < slots.size()) loadEntries.push_back(&loadEntryPrefab.Instantiate(&*loadEntryParent));

    for (int i = 0; i < std::ssize(loadEntries); ++i) {
        LoadCardEntry& card = *loadEntries[i];
        // The number is the place in the list, newest first, and not the slot on disk. Loading and
        // deleting use the profile and slot kept in the save data.
        card.SetEntry(i + 1, i < std::ssize(saves) ? saves[i] : SaveSlotData(), {this, &LoadWindow::OnClickSaveSlot},
                      {this, &LoadWindow::OnClickDeleteSaveSlot});
        card.GetObject().SetActive(i < std::ssize(saves) + extraShownEntry);
    }
}

// The answer is about the save as it was shown, whatever the card shows by then.
void LoadWindow::Ask(const Orvex::LocTextHelper& question, const LoadCardEntry& card, SlotAction onYes) {
    const SaveSlotData& save = card.GetSaveSlotData();
    // A click on an empty card ends here, without a prompt.
    if (!save.saveData) return;
    // The lambda captures save by value, which copies the data and not the reference, so refilling
    // the card can't change what the yes acts on.
    promptWindow->OpenWindow(CreateBodyPromptText(question, card),
                             {this, [this, onYes, save] { (this->*onYes)(save); }}, nullptr);
}

std::string LoadWindow::CreateBodyPromptText(const Orvex::LocTextHelper& question, const LoadCardEntry& card) const {
    // With day 7, "Load day {DAY_VALUE}?" becomes "Load day 7?". Ask lets through a save that is
    // not a PlayerData, and its placeholder is replaced by nothing.
    const PlayerData* playerData = card.GetPlayerData();
    return Orvex::TextUtils::Replace(question.Text(), daySlotFormatText,
                                     playerData ? std::to_string(playerData->day) : "");
}

void LoadWindow::LoadGame(const SaveSlotData& save) {
    StartGameSettings& settings = StartGameSettings::Current();
    // Both must be set before the raise, as the callback clears isLoadingSaveData during it.
    // Setting them afterwards would make every load look failed.
    settings.isLoadGame = settings.isLoadingSaveData = true;
    loadEventChannel->RaiseEvent(
        {.profileSlot = save.profile, .saveSlot = save.slot, .callback = {this, &LoadWindow::FinishLoadSaveData}});

    // The save system calls back inside the raise, unless the file has gone or been damaged since it was listed.
    if (settings.isLoadingSaveData) {
        // Both flags go back, so a failed read leaves no sign of a load. The window stays open
        // with the list read again, and onLoadGame is not run.
        settings.isLoadGame = settings.isLoadingSaveData = false;
        return RefreshSaveSlots();
    }
    onLoadGame();
    CloseWindow(true);
}

void LoadWindow::FinishLoadSaveData() {
    // Leaves isLoadGame set, so after a successful read the settings still say that a save was
    // loaded.
    StartGameSettings::Current().isLoadingSaveData = false;
}

void LoadWindow::DeleteSave(const SaveSlotData& save) {
    deleteEventChannel->RaiseEvent({.profileSlot = save.profile, .saveSlot = save.slot});
    // Has to follow the raise, since the cards are rebuilt from the slots as they are then.
    RefreshSaveSlots();
}

}  // namespace Kelmor
