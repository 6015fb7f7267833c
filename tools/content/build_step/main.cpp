// What `brennock-content cook` does, in a program that the build can run before the game has compiled.

#include <fmt/format.h>

#include "content/cook/ContentSteps.h"

/// Fontconfig, which a drawing with text loads, never frees its settings. That must not fail a sanitized build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: cook-step SOURCE OUT CACHE\n");
        return 2;
    }
    try {
        return Cook::CookContent({.source = argv[1], .out = argv[2], .cache = argv[3]});
    } catch (const std::exception& error) {
        fmt::print(stderr, "cook-step: {}\n", error.what());
        return 1;
    }
}
