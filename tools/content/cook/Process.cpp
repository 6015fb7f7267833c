#include "content/cook/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Cook {

namespace {

/// Returns 0 or an error number, as posix_spawn does.
int Spawn(std::vector<std::string> command, int outputDescriptor, pid_t& process) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputDescriptor, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputDescriptor, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int error = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    while (true) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), count);
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

int AwaitExit(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot wait for a tool");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& command) {
    // Close-on-exec, or a tool started by another thread would hold the pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;

    pid_t process = 0;
    const int error = Spawn(command, writeEnd, process);
    close(writeEnd);
    std::string output = ReadToEnd(readEnd);
    close(readEnd);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    return {AwaitExit(process), std::move(output)};
}

std::string RunTool(const std::vector<std::string>& command) {
    auto [exitCode, output] = RunProcess(command);
    if (exitCode == 0) return output;
    output.erase(output.find_last_not_of(" \r\n") + 1);
    throw std::runtime_error(fmt::format("{} failed with code {}: {}", command.front(), exitCode, output));
}

}  // namespace Cook
