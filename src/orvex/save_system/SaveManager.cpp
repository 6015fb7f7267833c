#include "orvex/save_system/SaveManager.h"

#include <set>

#include "engine/content/Json.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/Reader.h"
#include "orvex/save_system/StringEncryptor.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

namespace Orvex::SaveManager {
namespace {

namespace fs = std::filesystem;

constexpr int WRITE_ATTEMPTS = 5;
/// A save holds one playthrough, a few kilobytes at the end of a season. A file of more than this is none that the
/// game wrote, and reading it would only take the player's memory and time.
constexpr std::uintmax_t LARGEST_SAVE = 1 << 20;

struct Shared {
    bool isExpoMode = false;
    /// Files that stay where they are, though the game could not use them: writing over them could lose a good save.
    std::set<fs::path> keptAsTheyAre;
};

std::set<fs::path>& KeptAsTheyAre() {
    return Engine::Service<Shared>().keptAsTheyAre;
}

std::string_view RequirePlainName(std::string_view name) {
    if (!IsPlainName(name)) throw std::invalid_argument(fmt::format("'{}' cannot name a save", name));
    return name;
}

fs::path FolderOf(std::string_view profileSlot) {
    fs::path folder = Path() / "Saves";
    if (profileSlot.empty()) return folder;
    if (const size_t slash = profileSlot.find('/'); slash != std::string_view::npos) {
        folder /= RequirePlainName(profileSlot.substr(0, slash));
        profileSlot.remove_prefix(slash + 1);
    }
    return folder / RequirePlainName(profileSlot);
}

/// A name too long for the system can hold nothing; any other failure to look leaves it open.
bool IsSurelyAbsent(const fs::file_status& status, const std::error_code& error) {
    return status.type() == fs::file_type::not_found || error == std::errc::filename_too_long;
}

/// Only what is surely not there is not: a name in a folder that cannot be searched may still hold a save.
bool Exists(const fs::path& path) {
    std::error_code error;
    return !IsSurelyAbsent(fs::status(path, error), error);
}

void Remove(const fs::path& path) {
    std::error_code error;
    if (Exists(path)) fs::remove_all(path, error);
    if (error) DebugManager::LogError(fmt::format("Cannot delete {}: {}", path.string(), error.message()));
}

void SetAside(const fs::path& file, std::string_view reason) {
    std::string outcome;
    try {
        outcome = "was set aside as " + Engine::SetAside(file).filename().string();
    } catch (const fs::filesystem_error& error) {
        KeptAsTheyAre().insert(file);
        outcome = fmt::format("cannot be set aside ({}), so it is never written over", error.code().message());
    }
    DebugManager::LogError(fmt::format("The save file {} is damaged and {}: {}", file.string(), outcome, reason));
}

/// It may be whole, and only out of reach for now.
void KeepUnread(const fs::path& file, std::string_view reason) {
    KeptAsTheyAre().insert(file);
    DebugManager::LogError(fmt::format(
        "The save file {} cannot be read, so it is left as it is and never written over: {}", file.string(), reason));
}

/// A kept file is tried once more: one that can be read now, or is gone, may be written again.
bool IsKeptAsItIs(const fs::path& file) {
    if (!KeptAsTheyAre().contains(file)) return false;
    try {
        if (Exists(file)) Engine::ReadFile(file, LARGEST_SAVE);
    } catch (const std::system_error& error) {
        if (!Engine::IsRefusedFile(error)) return true;
        KeptAsTheyAre().erase(file);
        SetAside(file, error.what());
        return KeptAsTheyAre().contains(file);
    }
    KeptAsTheyAre().erase(file);
    return false;
}

}  // namespace

bool& IsExpoMode() {
    return Engine::Service<Shared>().isExpoMode;
}

fs::path Path() {
    // An exhibition that deletes its saves on quitting must never be looking at a player's own.
    if (IsExpoMode() || StartGameConfigurationSO::DeleteSaveOnQuit()) return Engine::Paths::DataFolder() / "Expo";
    return Engine::Paths::DataFolder() += StartGameConfigurationSO::IsDemoMode() ? " (Demo)" : " (Full)";
}

fs::path GetSavePath(std::string_view profileSlot, std::string_view fileName) {
    return FolderOf(profileSlot) / RequirePlainName(fileName) += FILE_EXTENSION;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of("/\\") == std::string_view::npos;
}

bool SaveGameData(const SaveContainerSO& saveContainer, std::string_view profileSlot) {
    try {
        const SaveRecord record = saveContainer.ToSaveData();
        if (!record) throw std::runtime_error("it has no record");
        const Engine::Node fields = Engine::TypeInfo::Of(*record).Write(Engine::RecordOf(*record));
        return WriteFile(Engine::ToJson(fields), GetSavePath(profileSlot, saveContainer.SaveFileName()));
    } catch (const std::exception& error) {
        DebugManager::LogError(fmt::format("{} was not saved: {}", saveContainer.Name(), error.what()));
        return false;
    }
}

bool LoadGameData(SaveContainerSO& saveContainer, std::string_view profileSlot) {
    const fs::path file = GetSavePath(profileSlot, saveContainer.SaveFileName());
    SaveRecord record;
    try {
        record = GetGameData(saveContainer.GetSaveType(), profileSlot, saveContainer.SaveFileName());
        if (!record) return false;
        saveContainer.CheckSaveData(*record);
    } catch (const std::system_error& error) {
        Engine::IsRefusedFile(error) ? SetAside(file, error.what()) : KeepUnread(file, error.what());
        return false;
    } catch (const std::exception& error) {
        SetAside(file, error.what());
        return false;
    }
    KeptAsTheyAre().erase(file);
    saveContainer.FromSaveData(std::move(record));
    return true;
}

void ReadOnceMore(SaveContainerSO& saveContainer, std::string_view profileSlot) {
    const fs::path file = GetSavePath(profileSlot, saveContainer.SaveFileName());
    if (!KeptAsTheyAre().contains(file)) return;
    SaveRecord record;
    try {
        record = GetGameData(saveContainer.GetSaveType(), profileSlot, saveContainer.SaveFileName());
        if (record) saveContainer.CheckSaveData(*record);
    } catch (const std::system_error& error) {
        if (!Engine::IsRefusedFile(error)) return;
        KeptAsTheyAre().erase(file);
        return SetAside(file, error.what());
    } catch (const std::exception& error) {
        KeptAsTheyAre().erase(file);
        return SetAside(file, error.what());
    }
    KeptAsTheyAre().erase(file);
    if (!record) return;
    saveContainer.MergeSaveData(std::move(record));
    DebugManager::Log(fmt::format("The save file {} can be read again, and what it holds is kept", file.string()));
}

SaveRecord GetGameData(const Engine::TypeInfo& type, std::string_view profileSlot, std::string_view fileName) {
    const std::string text = ReadFile(profileSlot, fileName);
    if (text.empty()) return nullptr;
    const Engine::Node fields = Engine::ParseJson(text, std::string(fileName));
    if (!fields.IsMap()) fields.Fail("expected a " + type.name);

    SaveRecord record = type.create();
    Engine::Reader(nullptr, Engine::Reader::Mode::Stored).ReadRecord(type, Engine::RecordOf(*record), fields);
    return record;
}

void DuplicateSaveGameData(std::string_view containerName, std::string_view oldSlot, std::string_view newSlot) {
    const std::string text = ReadFile(oldSlot, containerName);
    if (!text.empty()) WriteFile(text, GetSavePath(newSlot, containerName));
}

std::string ReadFile(std::string_view profileSlot, std::string_view fileName) {
    const fs::path file = GetSavePath(profileSlot, fileName);
    return Exists(file) ? StringEncryptor::Decrypt(Engine::ReadFile(file, LARGEST_SAVE)) : "";
}

bool WriteFile(std::string_view text, const fs::path& path) {
    if (IsKeptAsItIs(path)) {
        DebugManager::LogError(fmt::format("{} was not saved: it could not be read, and is kept", path.string()));
        return false;
    }
    const std::string scrambled = StringEncryptor::Encrypt(text);
    std::string reason;
    for (int attempt = 0; attempt < WRITE_ATTEMPTS; ++attempt) {
        try {
            Engine::WriteFileDurably(path, scrambled);
            return true;
        } catch (const std::system_error& error) {
            reason = error.what();
            DebugManager::Log("Failed Write Files : " + reason);
        }
    }
    DebugManager::LogError(fmt::format("{} was not saved: {}", path.filename().string(), reason));
    return false;
}

bool IsLeftUnread(std::string_view profileSlot, std::string_view fileName) {
    const fs::path file = GetSavePath(profileSlot, fileName);
    return KeptAsTheyAre().contains(file) && Exists(file);
}

bool CheckProfileSaveData(std::string_view profileSlot, std::string_view fileName) {
    const fs::path file = GetSavePath(profileSlot, fileName);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (IsSurelyAbsent(status, error)) return false;
    // Anything else in its place is read, so that it is refused as damaged and set aside; and what cannot even be
    // looked at, so that it is kept as it is.
    return !fs::is_regular_file(status) || fs::file_size(file, error) > 0;
}

bool IsSaveProfileExist(std::string_view profileSlot) {
    std::error_code ignored;
    return fs::is_directory(FolderOf(profileSlot), ignored);
}

void DeleteGameData(SaveContainerSO& saveContainer, std::string_view profileSlot, bool resetContainer) {
    DeleteFile(GetSavePath(profileSlot, saveContainer.SaveFileName()));
    if (resetContainer) saveContainer.ResetSaveData();
}

void DeleteProfile(std::string_view profileSlot) {
    if (!profileSlot.empty() && IsSaveProfileExist(profileSlot)) Remove(FolderOf(profileSlot));
}

void DeleteAllSaveData() {
    Remove(FolderOf(""));
}

void DeleteFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_directory(path, ignored)) Remove(path);
}

}  // namespace Orvex::SaveManager
