#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "orvex/save_system/SaveContainerSO.h"

/// The files of the save system: one for each container and key, holding its record as scrambled JSON. A key is a
/// slot's folder, "Save 3" or "Profile 1/Save 3", or empty for what belongs to no slot. A key or a file name that
/// would lead out of the saves folder throws.
namespace Orvex::SaveManager {

inline constexpr std::string_view FILE_EXTENSION = ".vessik";

/// Whether saving is disabled, as at an exhibition.
bool& IsExpoMode();

/// The root of all save files. The full game, the demo and exhibitions each have their own.
std::filesystem::path Path();
std::filesystem::path GetSavePath(std::string_view profileSlot, std::string_view fileName);
/// Whether it can name nothing but one entry of a folder.
bool IsPlainName(std::string_view name);

// Records.

/// False, with an error logged and any earlier file left whole, when it could not be written.
bool SaveGameData(const SaveContainerSO& saveContainer, std::string_view profileSlot);
/// False, with the container unchanged, when there is nothing to load. A damaged file is logged and renamed, so that
/// it is neither read again nor overwritten. One that cannot be read at the moment (or renamed) is logged and left in
/// place, and no write of this run replaces it.
bool LoadGameData(SaveContainerSO& saveContainer, std::string_view profileSlot);
/// For a file that a load has left unread: tried once more, and once it can be read, what it holds is taken into the
/// container (`SaveContainerSO::MergeSaveData`) before anything is written over it. One that turns out damaged is set
/// aside, and one that still cannot be read stays as it is.
void ReadOnceMore(SaveContainerSO& saveContainer, std::string_view profileSlot);
/// The file's record, not yet re-linked; none for a missing or empty file. Throws for a damaged one.
SaveRecord GetGameData(const Engine::TypeInfo& type, std::string_view profileSlot, std::string_view fileName);
void DuplicateSaveGameData(std::string_view containerName, std::string_view oldSlot, std::string_view newSlot);

// Files.

/// Unscrambled; empty for a missing file. Throws for one that cannot be read or unscrambled, for anything but a file in
/// its place, and for a file larger than any save.
std::string ReadFile(std::string_view profileSlot, std::string_view fileName);
/// Scrambles the text and replaces the file in one step. Tries five times, then logs an error and returns false, as it
/// does at once for a file that a load has left in place and that still cannot be read.
bool WriteFile(std::string_view text, const std::filesystem::path& path);
/// Whether a load has left the file in place, unread, so that it must be read again before it is written over.
bool IsLeftUnread(std::string_view profileSlot, std::string_view fileName);
/// Whether the file exists and is not empty. Anything else in its place counts, so that a load refuses it, and so does
/// a file that cannot be looked at, so that a load keeps it.
bool CheckProfileSaveData(std::string_view profileSlot, std::string_view fileName);
bool IsSaveProfileExist(std::string_view profileSlot);

// Deleting what does not exist does nothing, and what cannot be deleted is logged.

void DeleteGameData(SaveContainerSO& saveContainer, std::string_view profileSlot, bool resetContainer);
/// The key's folder and all in it. The empty key has none of its own.
void DeleteProfile(std::string_view profileSlot);
void DeleteAllSaveData();
void DeleteFile(const std::filesystem::path& path);

}  // namespace Orvex::SaveManager
