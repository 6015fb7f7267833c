#pragma once

#include <string>

#include "engine/conversation/tools/TranslationSheet.h"

namespace Kelmor {

class DialogConfigurationSO;

/// A writer's commands on the databases of a dialogue configuration. None of them runs in the game.
class DialogAuthoring {
public:
    explicit DialogAuthoring(DialogConfigurationSO& configuration) : configuration(configuration) {}

    /// Gives every database an actor for each character that it lacks.
    void UpdateCharacterOnDatabase();
    /// Makes the ids of the sub databases unique, and merges them into the main one.
    void UpdateMainDialogDatabase();
    void UpdateDialogDatabase(Engine::DialogueDatabase* targetDatabase, const Engine::DialogueDatabase* sourceDatabase);

    // Between the databases and `sheet`. "All" means the sub databases.
    void ExportDatabaseToLoc(const Engine::DialogueDatabase& database);
    void ImportDatabaseFromLoc(Engine::DialogueDatabase& database) const;
    void ExportAllDatabaseToLoc();
    void ImportAllDatabaseFromLoc();
    void ClearLoc();

    /// What the keys of that conversation's lines begin with, after the header. Empty for an unknown title.
    std::string GetExportKey(const std::string& targetConversationId) const;
    std::string GetMissingKey() const;

    Engine::TranslationSheet sheet;

private:
    void AddMissingCharacters(Engine::DialogueDatabase& database) const;

    DialogConfigurationSO& configuration;
};

}  // namespace Kelmor
