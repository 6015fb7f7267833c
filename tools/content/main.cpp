#include <fmt/format.h>

#include <cstdlib>

#include "content/commands/Commands.h"
#include "engine/platform/Product.h"

namespace {

constexpr const char* PROGRAM = "brennock-content";
constexpr int BAD_ARGUMENT = 2;

void AddCommands(CLI::App& program) {
    ContentTool::AddCookCommand(program);

    CLI::App& preview = *program.add_subcommand("preview", "Draw a piece of content to a picture");
    preview.require_subcommand(1);
    ContentTool::AddPreviewSpritesCommand(preview);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Cooks, checks and previews the game's content.", PROGRAM);
    program.set_version_flag("--version", fmt::format("{} {}", PROGRAM, Engine::Product::Version()));
    program.require_subcommand(1);
    AddCommands(program);

    try {
        program.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const CLI::RuntimeError&) {
        return EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports what is missing before what is misspelt, though the second mostly explains the first.
        const std::vector<std::string> unknown = program.remaining(true);
        const std::string fault =
            unknown.empty() ? error.what() : fmt::format("Unknown argument '{}'", unknown.front());
        fmt::print(stderr, "{}: {} (see --help)\n", PROGRAM, fault);
        return BAD_ARGUMENT;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
