#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace Testing {

/// While it lasts, opening a file fails as a program out of descriptors sees it, whoever runs the test: a read that
/// fails for a moment, with nothing wrong in the file.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &usual);
        const int lowestFree = dup(0);
        close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree), usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &usual); }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit usual{};
};

}  // namespace Testing
