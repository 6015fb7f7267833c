#pragma once

#include <CLI/CLI.hpp>

namespace Brennock {

/// What all our programs do with their arguments: adds --version, parses, runs the callbacks, and returns the exit
/// code. A bad argument gives one line and 2. A callback fails, with 1, by throwing an exception whose text is to be
/// shown, or `CLI::RuntimeError` if it has already said what is wrong.
int RunCommandLine(CLI::App& program, int argc, char** argv);

}  // namespace Brennock
