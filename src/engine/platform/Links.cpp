#include "engine/platform/Links.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

void Links::Open(const std::string& url) const {
    if (!IsWebAddress(url)) return Log::Warning(fmt::format("not opening '{}': it is no http or https address", url));
    // SDL hands the address to the desktop's opener as one argument, with no command line to interpret.
    if (!App().Options().headless && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
    }
    onOpen.Raise(url);
}

}  // namespace Engine
