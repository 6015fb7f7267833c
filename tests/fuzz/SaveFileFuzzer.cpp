// A save file as the game reads it: the playthrough's in a slot, or the progress kept across playthroughs. The build
// names the container and the slot. The other files of both containers hold good saves, and whatever the fuzzed file
// holds, they must stay as they were.

#include "FuzzedGame.h"
#include "engine/content/AssetLibrary.h"
#include "engine/platform/Files.h"
#include "kelmor/gameplay/player/GlobalProgressSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "orvex/save_system/IMainSaveData.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/save_system/SaveSlotCache.h"
#include "orvex/save_system/StringEncryptor.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/save_system/database/DefaultDatabaseConfigSO.h"

namespace {

using namespace Fuzzing;
namespace SaveManager = Orvex::SaveManager;
namespace fs = std::filesystem;

constexpr std::string_view FUZZED_SLOT = FUZZED_KEY;

// Built once, and shared by all inputs. It writes a good save for each row of the table except the
// fuzzed one, and remembers their bytes for comparison after every input.
struct SaveFiles {
    SaveFiles() {
        auto& databases = Engine::Assets().Get<Orvex::DefaultDatabaseConfigSO>("DefaultDatabases");
        databases.ApplyDatabase(Engine::Assets().Get<Orvex::DatabaseRegistrySO>("DatabaseRegistry"));
        playthrough.UpdateSavingDate();

        const std::pair<Orvex::SaveContainerSO*, std::string_view> files[] = {
            {&playthrough, "Save 0"}, {&playthrough, "Save 1"}, {&playthrough, "Save 2"}, {&progress, ""}};
        for (const auto& [container, slot] : files) {
            // With "Save 1" of the playthrough fuzzed, the files kept are "Save 0", "Save 2" and
            // the progress.
            if (container == &fuzzed && slot == FUZZED_SLOT) continue;
            Require(SaveManager::SaveGameData(*container, slot), "a fresh record cannot be saved");
            others.emplace_back(SaveManager::GetSavePath(slot, container->SaveFileName()));
            kept.push_back(Engine::ReadFile(others.back()));
        }
        // This needs "Save 0" to have been written above, so the fuzzed slot has to be another
        // one.
        Require(SaveManager::LoadGameData(playthrough, "Save 0"), "a fresh save cannot be loaded");
        // The shared pointer keeps this record alive once the container is reset.
        neighbour = std::dynamic_pointer_cast<Orvex::IMainSaveData>(playthrough.GetSaveData());
        playthrough.ResetSaveData();
    }

    fs::path File() const { return SaveManager::GetSavePath(FUZZED_SLOT, fuzzed.SaveFileName()); }

    /// It and what it was set aside as.
    void RemoveFuzzedFiles() const {
        // Whatever begins with the fuzzed file's name goes, so no other save may have a name that
        // begins the same way.
        const std::string name = File().filename().string();
        for (const auto& entry : fs::directory_iterator(File().parent_path())) {
            if (entry.path().filename().string().starts_with(name)) fs::remove(entry.path());
        }
    }

    // These references are bound before the constructor's body runs, which already uses them.
    Kelmor::PlayerDataSO& playthrough = Engine::Assets().Get<Kelmor::PlayerDataSO>("PlayerData");
    Kelmor::GlobalProgressSO& progress = Engine::Assets().Get<Kelmor::GlobalProgressSO>("GlobalProgress");
    Orvex::SaveContainerSO& fuzzed = Engine::Assets().Get<Orvex::SaveContainerSO>(FUZZED_CONTAINER);
    std::vector<fs::path> others;
    // The bytes of the file at the same index in others; the two lists must grow together.
    std::vector<std::string> kept;
    std::shared_ptr<Orvex::IMainSaveData> neighbour;
};

/// What the slot menus and the next save ask of a loaded record.
void Use(const SaveFiles& files) {
    // The results are dropped: what counts is that no call crashes on odd values. A record that is
    // no main save skips this block.
    if (const auto record = std::dynamic_pointer_cast<Orvex::IMainSaveData>(files.fuzzed.GetSaveData())) {
        Orvex::SaveSlotCache cache;
        // A good record beside the fuzzed one makes the queries for the oldest, latest and longest
        // played compare two.
        cache.Refresh({"", "Save 0", files.neighbour});
        cache.Refresh({"", std::string(FUZZED_SLOT), record});
        cache.GetOldestSaveSlot("");
        cache.GetLatestSaveSlot("");
        cache.GetHighestPlayTime("");
        cache.GetSupersededSlots("", std::string(FUZZED_SLOT));
        Orvex::SavesNewestFirst(cache.GetAllSaveSlots(""));
    }
    if (const auto* record = dynamic_cast<const Kelmor::PlayerData*>(files.fuzzed.GetSaveData().get())) {
        record->GetStringSaveData("dd MMMM yyyy");
        record->GetStringSaveData("HH:mm");
        record->GetSavingMoney();
        record->Clone();
    }
    // These run whichever container was fuzzed; the other one is then in its reset state.
    files.playthrough.GetDueDateObjectiveList();
    files.playthrough.GetUsedDecorationList();
    files.playthrough.GetFoodItemsAmount();
    files.playthrough.HasUnlockAnyOffense();
    files.progress.GetUsedDecorationList();
    files.progress.OnSavingMainContainer(files.playthrough);
}

}  // namespace

// Writes one input as the fuzzed file, then loads it. What loads must bear use, saving and loading
// again; what does not load must be out of the way. Both paths end in the check of the other files
// and a cleanup, because the game and the containers live on into the next input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzedGame game;
    // Must follow the game, whose assets its members look up.
    static SaveFiles files;
    if (size == 0) return 0;

    // The first byte tells whether the rest is the file itself, or the text that it unscrambles to.
    const std::string_view text = Text(data + 1, size - 1);
    // A first byte of 3 writes the rest as it is, while 4 encrypts it first, so that the fuzzed
    // text gets past the decryption to the reader behind it.
    WriteQuickly(files.File(), data[0] % 2 ? std::string(text) : Orvex::StringEncryptor::Encrypt(text));

    if (SaveManager::LoadGameData(files.fuzzed, FUZZED_SLOT)) {
        Use(files);
        // Saved after the use above, so anything that use changed in the record must be fit to
        // save too.
        Require(SaveManager::SaveGameData(files.fuzzed, FUZZED_SLOT), "a file that loads cannot be saved again");
        Require(SaveManager::LoadGameData(files.fuzzed, FUZZED_SLOT), "a file cannot be loaded once saved again");
    } else {
        // Either the file is gone from its path, or reading it yields nothing, as with an empty
        // one.
        Require(!fs::exists(files.File()) || SaveManager::ReadFile(FUZZED_SLOT, files.fuzzed.SaveFileName()).empty(),
                "a file that does not load is left to be read again");
    }
    for (size_t i = 0; i < files.others.size(); ++i) {
        Require(Engine::ReadFile(files.others[i]) == files.kept[i], "a damaged file touched another");
    }
    files.RemoveFuzzedFiles();
    // Without the resets a failure could depend on earlier inputs and not come back from its own
    // input alone.
    files.playthrough.ResetSaveData();
    files.progress.ResetSaveData();
    return 0;
}
