/*
 * Creates a uniquely named folder under the system's temporary directory, and removes it at the
 * end.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "brennock-test-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(const fs::path& file, std::string_view bytes) const {
    fs::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << bytes;
}

}  // namespace Testing
