/*
 * Adds the commands that list, show, merge and translate conversations. Each goes through Run,
 * which starts the application, loads the dialogue configuration and hands both options and
 * configuration to the command as a Desk. Export writes the lines to a sheet; Import reads such a
 * sheet back and puts the changed translations into the authored screenplays.
 */
#include <fmt/format.h>

#include <map>
#include <sstream>

#include "content/commands/Commands.h"
#include "engine/content/AssetLibrary.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/text/Utf8.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogUtils.h"
#include "kelmor/dialog_system/authoring/DialogAuthoring.h"
#include "kelmor/dialog_system/authoring/DialogExportRecord.h"

namespace ContentTool {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace Kelmor;

struct Options {
    fs::path content = Paths::ShippedContentFolder();
    fs::path source = "content";
    fs::path sheet;
    std::string title;
};

/// What every command works with.
struct Desk {
    const Options& options;
    DialogConfigurationSO& configuration;
    // Built from the configuration, so it must stay declared after it.
    DialogAuthoring authoring{configuration};
};

// A title that is not found ends the command as a mistake in its arguments, so callers need no
// check of their own.
const Conversation& Titled(const Desk& desk) {
    const Conversation* conversation = desk.configuration.GetConversation(DialogData(desk.options.title));
    if (!conversation) throw CLI::ValidationError("no conversation is titled '" + desk.options.title + "'");
    return *conversation;
}

void List(Desk& desk) {
    for (const std::string& title : desk.configuration.GetSortedTitles()) fmt::print("{}\n", title);
}

void Show(Desk& desk) {
    for (const ConversationEntry& entry : Titled(desk).entries) {
        const DialogExportRecord record{entry.conversationTitle, entry.id,
                                        desk.configuration.GetActorName(entry.actorId), entry.text,
                                        DialogUtils::GetAnimationScriptExport(entry)};
        fmt::print("{}\n", record.ToString());
    }
}

void Characters(Desk& desk) {
    // This refers to the live list, which the update below makes longer. With 2 actors before and
    // 5 after, those at 2, 3 and 4 are printed.
    const DialogueDatabase::Records& actors = desk.configuration.dialogueDatabase->actors;
    const size_t declared = actors.size();
    desk.authoring.UpdateCharacterOnDatabase();
    for (size_t i = declared; i < actors.size(); ++i) fmt::print("actor {}\n", actors[i].name);
}

void Merge(Desk& desk) {
    // The merge takes place in the loaded database, and the command writes no file itself.
    desk.authoring.UpdateMainDialogDatabase();
}

void Export(Desk& desk) {
    desk.authoring.ExportAllDatabaseToLoc();
    desk.authoring.ExportDatabaseToLoc(*desk.configuration.dialogueDatabase);  // It may hold more than they do.
    WriteFileDurably(desk.options.sheet, desk.authoring.sheet.ToYaml());
}

/// Replaces the translations beside and under the entry's line.
void RewriteTranslations(std::vector<std::string>& lines, const ConversationEntry& entry) {
    // Lines are counted from 1. For the translation "Hallo", an entry "  Hi | Salut" becomes "
    // Hi" with "    | Hallo" below it.
    const auto line = lines.begin() + (entry.location.line - 1);
    // Two blanks deeper than the entry. It is measured before the line is cut, and the line must
    // hold more than blanks.
    const std::string indent(line->find_first_not_of(' ') + 2, ' ');
    // Without a bar, find gives npos, which the minimum turns into the line's length, so that
    // nothing is erased.
    line->erase(std::min(line->find('|'), line->size()));
    line->erase(line->find_last_not_of(' ') + 1);
    // The new lines go into the same element, behind line breaks. The vector keeps its length, and
    // the erase below, which starts at the next element, removes only the old translations.
    for (const std::string& translation : entry.translations) *line += fmt::format("\n{}| {}", indent, translation);

    const auto isTranslation = [](const std::string& text) { return Utf8::Trim(text).starts_with('|'); };
    lines.erase(line + 1, std::find_if_not(line + 1, lines.end(), isTranslation));
}

// The entries must come in the order of their lines, since they are worked through backwards.
void RewriteScreenplay(const Options& options, const std::string& name,
                       std::span<const ConversationEntry* const> entries) {
    const std::string text = ReadFile(options.source / name);
    // The line numbers were taken from the cooked copy. They fit the source only while both have
    // the same text.
    if (text != ReadFile(options.content / name)) throw std::runtime_error(name + " has changed since it was cooked");
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);

    // From the bottom up, so that the line numbers still to come stay true.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) RewriteTranslations(lines, **entry);
    // Splitting dropped the line breaks, so they are put back here, with one at the end.
    WriteFileDurably(options.source / name, fmt::format("{}\n", fmt::join(lines, "\n")));
}

void Import(Desk& desk) {
    const DialogueDatabase& database = *desk.configuration.dialogueDatabase;
    // A copy, not a reference: the import changes the database in place, and the old translations
    // are needed for the comparison.
    const std::deque<Conversation> before = database.conversations;
    desk.authoring.sheet.Read(ParseYaml(ReadFile(desk.options.sheet), desk.options.sheet.string()));
    desk.authoring.ImportAllDatabaseFromLoc();
    desk.authoring.ImportDatabaseFromLoc(*desk.configuration.dialogueDatabase);

    // Grouped by file, so that each screenplay is read and written once for all its entries. The
    // pointers lead into the live database, which must not change until they are used.
    std::map<std::string, std::vector<const ConversationEntry*>> changed;
    for (const Conversation& old : before) {
        for (const ConversationEntry& entry : database.FindConversation(old.title)->entries) {
            // Entries whose translations are the same are left out, so a file without any change
            // is never rewritten.
            if (entry.translations != old.FindEntry(entry.id)->translations)
                changed[*entry.location.file].push_back(&entry);
        }
    }
    for (const auto& [name, entries] : changed) RewriteScreenplay(desk.options, name, entries);
}

void Clear(Desk& desk) {
    desk.authoring.ClearLoc();
    // The sheet is not read first, so its former content is replaced by what the emptied one
    // gives.
    WriteFileDurably(desk.options.sheet, desk.authoring.sheet.ToYaml());
}

void Key(Desk& desk) {
    fmt::print("{}\n", desk.authoring.GetExportKey(Titled(desk).title));
}

void Missing(Desk& desk) {
    fmt::print("{}", desk.authoring.GetMissingKey());
}

// The listener is added before the configuration is fetched, so errors logged while it loads are
// counted too. They keep the command from running at all, and errors that the command itself
// causes are caught by the second test. The log goes to stderr, which leaves stdout to the
// results.
void Run(const Options& options, void (*command)(Desk&)) {
    bool hasErrors = false;
    const Application application({.contentFolders = {options.content}, .headless = true});
    Log::OnEntry().Add([&hasErrors](const LogEntry& entry) {
        hasErrors |= entry.level == LogLevel::Error;
        fmt::print(stderr, "{}\n", entry.message);
    });
    Desk desk{options, Assets().Global<DialogConfigurationSO>()};
    if (!hasErrors) command(desk);
    if (hasErrors) throw CLI::RuntimeError();
}

}  // namespace

void AddDialogueCommands(CLI::App& program) {
    CLI::App& dialogue = *program.add_subcommand("dialogue", "List, merge and translate the conversations");
    dialogue.require_subcommand(1);
    // One set of options serves all the commands, since a single one is run at a time. The
    // callbacks share it and so keep it alive after this function returns.
    const auto options = std::make_shared<Options>();
    const auto add = [&](const char* name, void (*command)(Desk&), const char* description) {
        CLI::App* added = dialogue.add_subcommand(name, description);
        added->add_option("--content", options->content, "A cooked content folder")->check(CLI::ExistingDirectory);
        // Gives back the new command, so that a caller can go on to add its own arguments.
        return added->callback([options, command] { Run(*options, command); });
    };

    add("list", List, "Every title");
    add("show", Show, "The entries of a conversation")->add_option("title", options->title)->required();
    add("characters", Characters, "The declarations of the characters that have no actor yet");
    add("merge", Merge, "Give the sub databases unique ids and merge them into the main one, as a trial");
    // The sheet need not exist yet, unlike for import and clear, which ask for a file that is
    // there.
    add("export", Export, "Write every line to a sheet of terms")->add_option("sheet", options->sheet)->required();
    CLI::App& import = *add("import", Import, "Write a sheet's translations into the screenplays");
    import.add_option("sheet", options->sheet)->required()->check(CLI::ExistingFile);
    import.add_option("--source", options->source, "The authored content folder")->check(CLI::ExistingDirectory);
    add("clear", Clear, "Empty a sheet")->add_option("sheet", options->sheet)->required()->check(CLI::ExistingFile);
    add("key", Key, "What a conversation's terms begin with")->add_option("title", options->title)->required();
    add("missing", Missing, "The translations that are missing");
}

}  // namespace ContentTool
