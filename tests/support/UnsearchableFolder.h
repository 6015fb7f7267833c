#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace Testing {

/// While it lasts, a folder cannot be searched, as when its owner has taken the permission away: nothing in it can be
/// looked at or read, whoever runs the test. Nothing is closed to an administrator, so one is taken meanwhile for a
/// user with no rights of its own, for whom the folders above are opened to passing through. Nothing can be written
/// then.
class UnsearchableFolder {
public:
    explicit UnsearchableFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        struct stat status {};
        stat(this->folder.c_str(), &status);
        mode = status.st_mode & 07777;
        chmod(this->folder.c_str(), 0);
        if (geteuid() != 0) return;
        for (std::filesystem::path above = this->folder.parent_path(); above != above.root_path();
             above = above.parent_path()) {
            // Its groups stay the administrator's, for whom the group's permissions count.
            constexpr mode_t passing = S_IXGRP | S_IXOTH;
            if (stat(above.c_str(), &status) != 0 || (status.st_mode & passing) == passing) continue;
            opened.emplace_back(above, status.st_mode & 07777);
            chmod(above.c_str(), status.st_mode | passing);
        }
        isAnotherUser = seteuid(NOBODY) == 0;
    }
    ~UnsearchableFolder() {
        if (isAnotherUser) seteuid(0);
        for (const auto& [above, aboveMode] : opened) chmod(above.c_str(), aboveMode);
        chmod(folder.c_str(), mode);
    }
    UnsearchableFolder(const UnsearchableFolder&) = delete;
    UnsearchableFolder& operator=(const UnsearchableFolder&) = delete;

private:
    static constexpr uid_t NOBODY = 65534;

    std::filesystem::path folder;
    mode_t mode = 0755;
    std::vector<std::pair<std::filesystem::path, mode_t>> opened;
    bool isAnotherUser = false;
};

}  // namespace Testing
