/*
 * Builds the command line of the content tool, with its check, cook, dialogue and preview
 * commands, and returns the result of running it as the exit code.
 */
#include "app/CommandLine.h"
#include "content/commands/Commands.h"

namespace {

void AddCommands(CLI::App& program) {
    ContentTool::AddCheckCommand(program);
    ContentTool::AddCookCommand(program);
    ContentTool::AddDialogueCommands(program);

    CLI::App& preview = *program.add_subcommand("preview", "Show a piece of content, as a picture or as text");
    // A bare "preview" is an error, as it needs one of the commands below.
    preview.require_subcommand(1);
    ContentTool::AddPreviewDiaryCommand(preview);
    ContentTool::AddPreviewSpritesCommand(preview);
    ContentTool::AddPreviewTextCommands(preview);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Cooks, checks and previews the game's content.", "brennock-content");
    program.require_subcommand(1);
    AddCommands(program);
    return Brennock::RunCommandLine(program, argc, argv);
}
