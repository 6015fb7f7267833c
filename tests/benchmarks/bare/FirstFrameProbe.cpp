// Preloaded into a program that shows a window, this ends it as soon as its first frame is on the screen, and first
// writes to the file that FIRST_FRAME_PROBE names when that was, in nanoseconds since 1970, and how much memory it
// held:
//
//     clock_ns 123456789
//     peak_mib 91.2
//
// The caller reads the clock before it starts the program, so the difference is the whole of the program's start.
// It is the wall clock, which a shell reads without starting a program of its own.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// The most that the process has held in memory, from the kernel's own count.
double PeakMebibytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kibibytes = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kibibytes = std::strtod(line + 6, nullptr);
    }
    std::fclose(status);
    return kibibytes / 1024;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto NEXT_SWAP = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    NEXT_SWAP(window);

    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (const char* path = std::getenv("FIRST_FRAME_PROBE")) {
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "clock_ns %lld\npeak_mib %.1f\n",
                         static_cast<long long>(std::chrono::nanoseconds(now).count()), PeakMebibytes());
            std::fclose(file);
        }
    }
    _exit(0);  // Nothing that the program would do after this is being measured.
}
