/*
 * Merges one database into another under the inherited merge options, then logs the result. The
 * options and the `debug` switch are exposed through reflection, so content can set them.
 */
#include "kelmor/dialog_system/authoring/DialogDatabaseMerger.h"

#include "engine/conversation/database/DialogueDatabase.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

void DialogDatabaseMerger::Describe(Engine::Type<DialogDatabaseMerger>& type) {
    type.Field("mergeProperties", &DialogDatabaseMerger::mergeProperties)
        .Field("mergeEmphases", &DialogDatabaseMerger::mergeEmphases)
        .Field("mergeActors", &DialogDatabaseMerger::mergeActors)
        .Field("mergeItems", &DialogDatabaseMerger::mergeItems)
        .Field("mergeLocations", &DialogDatabaseMerger::mergeLocations)
        .Field("mergeVariables", &DialogDatabaseMerger::mergeVariables)
        .Field("mergeConversations", &DialogDatabaseMerger::mergeConversations)
        .Field("conflictingIDRule", &DialogDatabaseMerger::conflictingIDRule)
        .Field("debug", &DialogDatabaseMerger::debug);
}

void DialogDatabaseMerger::MergeDatabase(Engine::DialogueDatabase* databaseParent,
                                         const Engine::DialogueDatabase* databaseToMerge) {
    // Leaving before the assignment below keeps the last real target in `database`.
    if (!databaseParent || !databaseToMerge) return;
    // SetDatabaseDirty takes the name from this member, so it has to be set before that call.
    database = databaseParent;
    Merge(*databaseParent, *databaseToMerge);
    Orvex::DebugManager::Log(fmt::format("{0}: Merged contents of {1} into {2}.", "Dialogue Merger",
                                         databaseToMerge->Name(), databaseParent->Name()));
    SetDatabaseDirty("Merge Database");
}

// Writes a log line only, and changes nothing in the database. It dereferences `database`, so it
// may run only after MergeDatabase has stored a target.
void DialogDatabaseMerger::SetDatabaseDirty(std::string_view reason) const {
    if (!debug) return;
    Orvex::DebugManager::Log(
        fmt::format("Dialogue Editor marking database '{}' to be saved after change '{}'.", database->Name(), reason));
}

}  // namespace Kelmor
