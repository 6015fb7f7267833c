/*
 * Runs a CLI11 program from parsing to exit code, turning what the parser or a callback throws
 * into a code and, where needed, one line on stderr.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/Product.h"

namespace Brennock {
namespace {

constexpr int BAD_ARGUMENT = 2;

}  // namespace

int RunCommandLine(CLI::App& program, int argc, char** argv) {
    program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), Engine::Product::Version()));
    try {
        program.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success and CLI::RuntimeError both derive from CLI::ParseError, so their handlers
        // must stand before its own. Otherwise a request for help, or a callback that has failed,
        // would be reported as a bad argument.
        return program.exit(helpOrVersion);
    } catch (const CLI::RuntimeError&) {
        return EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports what is missing before what is misspelt, though the second mostly explains the first.
        const std::vector<std::string> unknown = program.remaining(true);
        const std::string fault =
            unknown.empty() ? error.what() : fmt::format("Unknown argument '{}'", unknown.front());
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), fault);
        return BAD_ARGUMENT;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Brennock
