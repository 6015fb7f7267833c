/*
 * Runs a writer's commands on the main and sub databases of one configuration. Text travels
 * through the `sheet` member: an export fills it and an import reads it back. The sub databases
 * are where edits land, and the main one follows through UpdateMainDialogDatabase, which the
 * import of all databases calls itself but the import of a single one does not.
 */
#include "kelmor/dialog_system/authoring/DialogAuthoring.h"

#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/authoring/DialogUniqueIDTool.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

using Engine::DialogueDatabase;
using Orvex::DebugManager::Log;

void DialogAuthoring::UpdateCharacterOnDatabase() {
    if (configuration.dialogueDatabase) AddMissingCharacters(*configuration.dialogueDatabase);
    for (const auto& database : configuration.subDialogDatabaseList) {
        if (database) AddMissingCharacters(*database);
    }
}

void DialogAuthoring::AddMissingCharacters(DialogueDatabase& database) const {
    for (const auto& character : configuration.characters) {
        const std::string& name = character->GetCharacterName();
        if (database.FindActor(name)) continue;
        // The free id is asked for anew for each actor, since the one added before has used up the
        // last.
        database.actors.push_back({DialogueDatabase::NextFreeId(database.actors), name});
        Log("Character " + name + " added to database", character.Get());
    }
}

void DialogAuthoring::UpdateMainDialogDatabase() {
    if (!configuration.dialogueDatabase) return;
    // This renumbers the sub databases themselves, and must come before the merge, where equal ids
    // from two of them would clash.
    DialogUniqueIDTool::MakeUniqueIDs(configuration.subDialogDatabaseList);
    for (const auto& database : configuration.subDialogDatabaseList) {
        // An unset entry of the list arrives here as null, and MergeDatabase ignores it.
        configuration.dialogDatabaseMerger.MergeDatabase(configuration.dialogueDatabase.Get(), database.Get());
    }
    Log("Main Dialogue Database Updated");
}

void DialogAuthoring::UpdateDialogDatabase(DialogueDatabase* targetDatabase, const DialogueDatabase* sourceDatabase) {
    if (!targetDatabase || !sourceDatabase) return;
    configuration.dialogDatabaseMerger.MergeDatabase(targetDatabase, sourceDatabase);
    // Another target may be a sub database, so the main one is merged again to pick up the change.
    // If the target is the main one, it already has the new contents.
    if (configuration.dialogueDatabase != targetDatabase) UpdateMainDialogDatabase();
}

void DialogAuthoring::ExportDatabaseToLoc(const DialogueDatabase& database) {
    sheet.Export(database, configuration.locExporter);
    Log("Exported " + database.Name(), &database);
}

void DialogAuthoring::ImportDatabaseFromLoc(DialogueDatabase& database) const {
    sheet.Import(database, configuration.locExporter);
    Log("Imported " + database.Name(), &database);
}

void DialogAuthoring::ExportAllDatabaseToLoc() {
    for (const auto& database : configuration.subDialogDatabaseList) {
        if (database) ExportDatabaseToLoc(*database);
    }
    Log("Exported all databases");
}

void DialogAuthoring::ImportAllDatabaseFromLoc() {
    for (const auto& database : configuration.subDialogDatabaseList) {
        if (database) ImportDatabaseFromLoc(*database);
    }
    // One merge after the loop carries all the imported texts into the main database.
    UpdateMainDialogDatabase();
    Log("Imported all databases");
}

void DialogAuthoring::ClearLoc() {
    sheet.Clear();
    Log("Cleared the dialogue terms");
}

std::string DialogAuthoring::GetExportKey(const std::string& targetConversationId) const {
    if (!configuration.GetConversation(DialogData(targetConversationId))) return {};
    return Engine::DialogueTerms::KeyOfConversation(targetConversationId);
}

std::string DialogAuthoring::GetMissingKey() const {
    // Looks at the main database alone, so a sub database's lines count only once they are merged.
    return Engine::TranslationSheet::ListMissing(*configuration.dialogueDatabase, configuration.locExporter);
}

}  // namespace Kelmor
