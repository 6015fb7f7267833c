#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <vector>

#include "engine/platform/QuitSignal.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// For what the system's own error numbers have no words.
class NotAFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "it is not a regular file"; }
};

std::error_code NotAFile() {
    static const NotAFileCategory category;
    return {1, category};
}

/// Repeats a system call that a signal has interrupted, unless the signal asked the game to quit, and throws if it
/// fails.
auto Checked(auto systemCall) {
    while (true) {
        const auto result = systemCall();
        if (result >= 0) return result;
        if (errno != EINTR || IsQuitSignalled()) throw std::system_error(errno, std::generic_category());
    }
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Throws unless it is a regular file of at most `limit` bytes.
    void RequireFile(std::uintmax_t limit) const {
        struct stat status {};
        Checked([&] { return fstat(descriptor, &status); });
        if (!S_ISREG(status.st_mode)) throw std::system_error(NotAFile());
        if (static_cast<std::uintmax_t>(status.st_size) > limit) throw TooLarge();
    }

    std::string ReadAll(std::uintmax_t limit) const {
        std::string bytes;
        std::array<char, 65536> block;
        while (const auto count = Checked([&] { return read(descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
            if (bytes.size() > limit) throw TooLarge();  // It grew while being read.
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Checked([&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }

    void FlushToDisk() const {
        Checked([&] { return fsync(descriptor); });
    }

private:
    static std::system_error TooLarge() { return std::system_error(std::make_error_code(std::errc::file_too_large)); }

    int descriptor;
};

/// A new or renamed entry is only safe once the folder that lists it is on the disk.
void FlushFolder(const fs::path& folder) {
    try {
        OpenFile(folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
    } catch (const std::system_error& error) {
        const bool isUnsupported = error.code() == std::errc::invalid_argument;  // As on some network file systems.
        if (!isUnsupported) throw;
    }
}

/// Returns the folders that it made, the deepest first.
std::vector<fs::path> CreateFolderDurably(const fs::path& folder) {
    if (fs::is_directory(folder)) return {};
    std::vector<fs::path> made = CreateFolderDurably(folder.parent_path());
    fs::create_directory(folder);
    made.insert(made.begin(), folder);
    FlushFolder(folder.parent_path());
    return made;
}

/// A link that leads nowhere is no file either, though the system says that there is none.
void RequireFileUnopened(const fs::path& file) {
    struct stat status {};
    try {
        Checked([&] { return stat(file.c_str(), &status); });
    } catch (const std::system_error& error) {
        const bool isLink = error.code() == std::errc::no_such_file_or_directory && lstat(file.c_str(), &status) == 0;
        if (isLink) throw std::system_error(NotAFile());
        throw;
    }
    if (!S_ISREG(status.st_mode)) throw std::system_error(NotAFile());
}

/// Into a new file: whatever stood at its name before (a pipe would wait for a reader) is gone first.
void WriteAndFlush(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::remove(file, ignored);
    const OpenFile output(file, O_WRONLY | O_CREAT | O_EXCL);
    output.WriteAll(bytes);
    output.FlushToDisk();
}

}  // namespace

std::string ReadFile(const fs::path& file, std::uintmax_t limit) {
    try {
        // Opening a device may itself act on it, so anything else is refused unopened; what is opened is checked
        // again, as it may have been swapped in between.
        RequireFileUnopened(file);
        const OpenFile input(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);  // Else opening a pipe waits for a writer.
        input.RequireFile(limit);
        return input.ReadAll(limit);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot read " + file.string());
    }
}

void WriteFileDurably(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    // Named after the process, so that two running games never write into one file.
    const fs::path temporary = folder / fmt::format(".{}.{}.tmp", file.filename().string(), getpid());
    std::vector<fs::path> made;
    try {
        made = CreateFolderDurably(folder);
        WriteAndFlush(temporary, bytes);
        fs::rename(temporary, file);
        FlushFolder(folder);
    } catch (const std::system_error& error) {
        // A write that failed leaves nothing behind, not even the empty folders made for it.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        for (const fs::path& empty : made) fs::remove(empty, ignored);
        throw std::system_error(error.code(), "cannot write " + file.string());
    }
}

bool IsRefusedFile(const std::system_error& error) {
    const std::error_code code = error.code();
    return code == NotAFile() || code == std::errc::file_too_large || code == std::errc::too_many_symbolic_link_levels;
}

fs::path SetAside(const fs::path& file) {
    const auto isTaken = [](const fs::path& name) {
        std::error_code ignored;
        return fs::symlink_status(name, ignored).type() != fs::file_type::not_found;
    };
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside);
    return aside;
}

}  // namespace Engine
