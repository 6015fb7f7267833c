#pragma once

#include <CLI/CLI.hpp>

/// The sub-commands, each in a file of its own. One does its work in its callback, and fails as `RunCommandLine` says.
namespace ContentTool {

void AddCheckCommand(CLI::App& program);
void AddCookCommand(CLI::App& program);
void AddDialogueCommands(CLI::App& program);

void AddPreviewDiaryCommand(CLI::App& preview);
void AddPreviewSpritesCommand(CLI::App& preview);
void AddPreviewTextCommands(CLI::App& preview);

}  // namespace ContentTool
