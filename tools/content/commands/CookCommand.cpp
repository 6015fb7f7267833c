/*
 * Adds the command that cooks a source folder into an output folder, and turns the cooker's exit
 * code into the exception by which a command fails.
 */
#include <cstdlib>

#include "content/commands/Commands.h"
#include "content/cook/ContentSteps.h"

namespace ContentTool {

void AddCookCommand(CLI::App& program) {
    const auto folders = std::make_shared<Cook::Folders>();
    CLI::App& command = *program.add_subcommand("cook", "Cook what has changed in a content folder");
    command.add_option("--source", folders->source, "The authored content")->required()->check(CLI::ExistingDirectory);
    command.add_option("--out", folders->out, "Where the cooked content goes")->required()->type_name("DIR");
    command.add_option("--cache", folders->cache, "Where to remember what is cooked (default: .cook in --out)")
        ->type_name("DIR");
    command.callback([folders] {
        // The default depends on --out, which is known only once the arguments are parsed, so it
        // is filled in here.
        if (folders->cache.empty()) folders->cache = folders->out / ".cook";
        if (Cook::CookContent(*folders) != EXIT_SUCCESS) throw CLI::RuntimeError();
    });
}

}  // namespace ContentTool
