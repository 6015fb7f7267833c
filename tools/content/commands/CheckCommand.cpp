/*
 * Loads a content folder without a window, runs the content check and prints the warnings and
 * errors that are logged meanwhile, each message once. Any error makes the command fail, but only
 * at the end, so that one run shows them all.
 */
#include <fmt/format.h>

#include <set>

#include "content/commands/Commands.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/LaunchSettings.h"
#include "engine/platform/Paths.h"

namespace ContentTool {
namespace {

using namespace Engine;

struct CheckOptions {
    std::filesystem::path contentFolder = Paths::ShippedContentFolder();
    bool listsUnused = false;
};

void Check(const CheckOptions& options) {
    std::set<std::string> said;  // A mistake in a template is met once for each use.
    bool hasErrors = false;

    // The listener below refers to the two variables above, which are declared first and so
    // outlive the application.
    const Application application(
        {.contentFolders = {options.contentFolder}, .headless = true, .checkingContent = true});
    Log::OnEntry().Add([&](const LogEntry& entry) {
        // Only the message is compared, so a repeat with another context is dropped as well.
        if (entry.level == LogLevel::Info || !said.insert(entry.message).second) return;
        hasErrors |= entry.level == LogLevel::Error;
        fmt::print("{}{}{}\n", entry.message, entry.context.empty() ? "" : fmt::format(" ({})", entry.context),
                   entry.level == LogLevel::Warning ? " [warning]" : "");
    });
    ContentCheck::Run();
    Assets().Global<LaunchSettings>();  // Without it this is not the game's content at all.

    // The list of unused types has no say in whether the command fails.
    if (options.listsUnused) {
        for (const std::string& type : ContentCheck::UnusedTypes()) fmt::print("{}\n", type);
    }
    if (hasErrors) throw CLI::RuntimeError();
}

}  // namespace

void AddCheckCommand(CLI::App& program) {
    // Shared with the callback, which runs during parsing, after this function has returned.
    const auto options = std::make_shared<CheckOptions>();
    CLI::App& command = *program.add_subcommand("check", "Print everything that is wrong with the content");
    command.add_option("--content", options->contentFolder, "A cooked content folder")->check(CLI::ExistingDirectory);
    command.add_flag("--unused", options->listsUnused, "Also list the types that no content uses");
    command.callback([options] { Check(*options); });
}

}  // namespace ContentTool
