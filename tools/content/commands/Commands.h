#pragma once

#include <CLI/CLI.hpp>

/// The sub-commands, each in a file of its own. One does its work in its callback and fails by throwing: an exception
/// whose text is to be shown, or `CLI::RuntimeError` if it has already said what is wrong. Either gives exit code 1.
namespace ContentTool {

void AddCookCommand(CLI::App& program);

void AddPreviewSpritesCommand(CLI::App& preview);

}  // namespace ContentTool
