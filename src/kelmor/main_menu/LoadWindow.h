#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/localization/LocTextHelper.h"

namespace Orvex {
class SaveLoadEventChannelSO;
struct SaveSlotData;
}  // namespace Orvex

namespace Kelmor {

class LoadCardEntry;
class PromptWindow;

/// Lists the saved playthroughs, newest first, and loads or deletes one after asking.
class LoadWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<LoadWindow>& type);

    using BaseWindow::OpenWindow;
    /// `onLoad` runs once a save has been read.
    void OpenWindow(Engine::Callback<> onLoad);

    /// Starts the profile with that number afresh, in its first slot.
    void RaiseEventResetSave(int index) const;

protected:
    void OnOpenWindow() override { RefreshSaveSlots(); }

private:
    using SlotAction = void (LoadWindow::*)(const Orvex::SaveSlotData&);

    void RefreshSaveSlots();
    void OnClickSaveSlot(const LoadCardEntry& card) { Ask(loadGamePromptText, card, &LoadWindow::LoadGame); }
    void OnClickDeleteSaveSlot(const LoadCardEntry& card) { Ask(deleteGamePromptText, card, &LoadWindow::DeleteSave); }
    void Ask(const Orvex::LocTextHelper& question, const LoadCardEntry& card, SlotAction onYes);
    std::string CreateBodyPromptText(const Orvex::LocTextHelper& question, const LoadCardEntry& card) const;

    void LoadGame(const Orvex::SaveSlotData& save);
    void FinishLoadSaveData();
    void DeleteSave(const Orvex::SaveSlotData& save);

    Engine::Template<LoadCardEntry> loadEntryPrefab;
    Engine::Ref<Engine::Object> loadEntryParent;
    Engine::Ref<PromptWindow> promptWindow;
    Engine::Ref<Orvex::SaveLoadEventChannelSO> resetEventChannel;
    Engine::Ref<Orvex::SaveLoadEventChannelSO> loadEventChannel;
    Engine::Ref<Orvex::SaveLoadEventChannelSO> deleteEventChannel;
    Orvex::LocTextHelper loadGamePromptText{"Prompt/Load Game Prompt"};
    Orvex::LocTextHelper deleteGamePromptText{"Prompt/Delete Game Prompt"};
    std::string daySlotFormatText = "{DAY_VALUE}";
    /// How many empty cards follow the saves.
    int extraShownEntry = 1;

    std::vector<Engine::Ref<LoadCardEntry>> loadEntries;
    Engine::Callback<> onLoadGame;
};

}  // namespace Kelmor
