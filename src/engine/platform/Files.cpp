#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Repeats a system call that a signal has interrupted, and throws if it fails.
auto Checked(auto systemCall) {
    while (true) {
        const auto result = systemCall();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 65536> block;
        while (const auto count = Checked([&] { return read(descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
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

void CreateFolderDurably(const fs::path& folder) {
    if (fs::is_directory(folder)) return;
    CreateFolderDurably(folder.parent_path());
    fs::create_directory(folder);
    FlushFolder(folder.parent_path());
}

void WriteAndFlush(const fs::path& file, std::string_view bytes) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.WriteAll(bytes);
    output.FlushToDisk();
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    try {
        return OpenFile(file, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot read " + file.string());
    }
}

void WriteFileDurably(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    // Named after the process, so that two running games never write into one file.
    const fs::path temporary = folder / fmt::format(".{}.{}.tmp", file.filename().string(), getpid());
    try {
        CreateFolderDurably(folder);
        WriteAndFlush(temporary, bytes);
        fs::rename(temporary, file);
        FlushFolder(folder);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::system_error(error.code(), "cannot write " + file.string());
    }
}

}  // namespace Engine
