#pragma once

#include <string>
#include <vector>

namespace Cook {

struct ProcessResult {
    /// 128 plus the signal's number for a process that was killed.
    int exitCode = 0;
    /// Its standard output and standard error, interleaved.
    std::string output;
};

/// Runs a program from the search path, without a shell and with no input, and waits for it. `command` is the program
/// and then its arguments. Throws only if it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& command);

/// As RunProcess, but a non-zero exit throws, with what the tool printed. Returns that text otherwise.
std::string RunTool(const std::vector<std::string>& command);

}  // namespace Cook
