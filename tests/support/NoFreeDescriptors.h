#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace Testing {

/// While it lasts, opening a file fails as a program out of descriptors sees it, whoever runs the test: a read that
/// fails for a moment, with nothing wrong in the file.
class NoFreeDescriptors {
public:
    /// The sanitizers' own checks open a pipe now and then, and with no descriptor free they take a whole object for
    /// memory that cannot be read, and report it: under them, a test of this cannot run.
#if __has_feature(address_sanitizer)
    static constexpr bool isPossible = false;
#else
    static constexpr bool isPossible = true;
#endif
    static constexpr const char* whyNot = "the sanitizers need free descriptors of their own";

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
