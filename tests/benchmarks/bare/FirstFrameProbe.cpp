// Preloaded into a program that shows a window, this ends it as soon as its first frame is on the screen, and first
// writes to the file that FIRST_FRAME_PROBE names when that was, in nanoseconds since 1970, and how much memory it
// held:
//
//     clock_ns 123456789
//     peak_mib 91.2
//
// With FIRST_FRAME_PROBE_WATCH set to a number of seconds, it lets the program run for that long after its first frame,
// reads each frame back before it is shown, and adds when the first frame that is not black was shown, and when the
// picture came to rest: the first frame from which on each looks as the picture does a quarter of a second later,
// within what a small animation or the last step of a fade would change:
//
//     shown_ns 123456789
//     settled_ns 123456789
//
// The caller reads the clock before it starts the program, so each difference is the whole of the program's start.
// It is the wall clock, which a shell reads without starting a program of its own. It follows SDL's swap, and GLX's
// and EGL's for a program that calls them itself, so that any program drawn with OpenGL can be measured alike.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// As OpenGL defines them, so that no header of one flavour of it is needed.
constexpr unsigned READ_FRAMEBUFFER_BINDING = 0x8CAA, READ_FRAMEBUFFER = 0x8CA8;
constexpr unsigned PIXEL_PACK_BUFFER_BINDING = 0x88ED, PIXEL_PACK_BUFFER = 0x88EB;
constexpr unsigned PACK_ALIGNMENT = 0x0D05, RGBA = 0x1908, UNSIGNED_BYTE = 0x1401;
constexpr int EGL_HEIGHT = 0x3056, EGL_WIDTH = 0x3057;

/// Of the pixels in each row and column, one in so many is looked at.
constexpr int SAMPLE_STRIDE = 4;
/// Below this on every channel, a pixel is black to the eye.
constexpr int DARKEST_SEEN = 8;
/// The picture is cut into cells, each kept as its mean colour.
constexpr int CELLS_ACROSS = 48, CELLS_DOWN = 27;
/// A cell whose mean moves by no more than this on each channel is unchanged.
constexpr int CELL_TOLERANCE = 3;
/// A picture is at rest when no more than this share of its cells has changed, which leaves room for a small
/// animation but not for a fade, which changes every cell that is not dark.
constexpr double MOST_CHANGED_SHARE = 0.05;

/// A picture is still if it looks as it does this long after.
constexpr long long STILL_SPAN = 250'000'000;

using Thumbnail = std::array<std::uint8_t, CELLS_ACROSS * CELLS_DOWN * 3>;
using Nanoseconds = long long;

struct Frame {
    Nanoseconds shown;
    Thumbnail cells;
};

Nanoseconds Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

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

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

/// Reads the frame about to be shown from the bound context, leaving its state as it was.
class FrameReader {
public:
    bool Read(int width, int height, std::vector<std::uint8_t>& pixels) {
        if (!readPixels || width <= 0 || height <= 0) return false;
        int framebuffer = 0, packBuffer = 0, alignment = 4;
        getIntegers(READ_FRAMEBUFFER_BINDING, &framebuffer);
        getIntegers(PIXEL_PACK_BUFFER_BINDING, &packBuffer);
        getIntegers(PACK_ALIGNMENT, &alignment);
        bindFramebuffer(READ_FRAMEBUFFER, 0);
        bindBuffer(PIXEL_PACK_BUFFER, 0);
        pixelStore(PACK_ALIGNMENT, 4);
        pixels.resize(static_cast<std::size_t>(width) * height * 4);
        readPixels(0, 0, width, height, RGBA, UNSIGNED_BYTE, pixels.data());
        bindFramebuffer(READ_FRAMEBUFFER, static_cast<unsigned>(framebuffer));
        bindBuffer(PIXEL_PACK_BUFFER, static_cast<unsigned>(packBuffer));
        pixelStore(PACK_ALIGNMENT, alignment);
        return true;
    }

private:
    using GetIntegers = void (*)(unsigned, int*);
    using Bind = void (*)(unsigned, unsigned);
    using PixelStore = void (*)(unsigned, int);
    using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);

    GetIntegers getIntegers = Find<GetIntegers>("glGetIntegerv");
    Bind bindFramebuffer = Find<Bind>("glBindFramebuffer");
    Bind bindBuffer = Find<Bind>("glBindBuffer");
    PixelStore pixelStore = Find<PixelStore>("glPixelStorei");
    ReadPixels readPixels =
        getIntegers && bindFramebuffer && bindBuffer && pixelStore ? Find<ReadPixels>("glReadPixels") : nullptr;
};

class Probe {
public:
    /// Before a frame is shown. `size` gives the window's size in pixels, for a frame to be read back.
    template <class Size>
    void BeforeSwap(Size size) {
        if (!watching) return;
        int width = 0, height = 0;
        size(width, height);
        if (reader.Read(width, height, pixels)) pending = Summarise(width, height);
    }

    /// Once it has been shown. Ends the program when there is nothing more to watch.
    void AfterSwap() {
        const Nanoseconds now = Now();
        if (!firstSwap) {
            firstSwap = now;
            firstPeak = PeakMebibytes();
            if (!watching) Finish();
            watchEnd = now + static_cast<Nanoseconds>(std::strtod(watching, nullptr) * 1e9);
        }
        if (pending) {
            frames.push_back({now, pending->cells});
            if (!firstShown && pending->isSeen) firstShown = now;
            pending.reset();
        }
        if (now >= watchEnd) Finish();
    }

private:
    struct Summary {
        Thumbnail cells;
        bool isSeen;
    };
    Summary Summarise(int width, int height) const {
        std::vector<std::uint32_t> sums(CELLS_ACROSS * CELLS_DOWN * 3), counts(CELLS_ACROSS * CELLS_DOWN);
        bool isSeen = false;
        for (int y = 0; y < height; y += SAMPLE_STRIDE) {
            const int row = y * CELLS_DOWN / height;
            const std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y) * width * 4];
            for (int x = 0; x < width; x += SAMPLE_STRIDE, pixel += SAMPLE_STRIDE * 4) {
                const int cell = row * CELLS_ACROSS + x * CELLS_ACROSS / width;
                isSeen = isSeen || std::max({pixel[0], pixel[1], pixel[2]}) > DARKEST_SEEN;
                for (int channel = 0; channel < 3; ++channel) sums[cell * 3 + channel] += pixel[channel];
                ++counts[cell];
            }
        }
        Summary summary{{}, isSeen};
        for (std::size_t value = 0; value < sums.size(); ++value) {
            summary.cells[value] = static_cast<std::uint8_t>(sums[value] / std::max(counts[value / 3], 1u));
        }
        return summary;
    }

    static bool IsAtRest(const Thumbnail& picture, const Thumbnail& last) {
        int changed = 0;
        for (std::size_t cell = 0; cell < picture.size(); cell += 3) {
            for (std::size_t channel = cell; channel < cell + 3; ++channel) {
                if (std::abs(picture[channel] - last[channel]) > CELL_TOLERANCE) {
                    ++changed;
                    break;
                }
            }
        }
        return changed <= MOST_CHANGED_SHARE * CELLS_ACROSS * CELLS_DOWN;
    }

    /// The first of the frames from which on each looks as the picture does a moment later.
    Nanoseconds Settled() const {
        std::size_t settled = frames.size() - 1;
        for (std::size_t frame = frames.size(), later = frames.size(); frame-- > 0;) {
            while (later > frame + 1 && frames[later - 1].shown >= frames[frame].shown + STILL_SPAN) --later;
            if (later == frames.size()) continue;  // Too near the end to tell.
            if (!IsAtRest(frames[frame].cells, frames[later].cells)) break;
            settled = frame;
        }
        return frames[settled].shown;
    }

    [[noreturn]] void Finish() const {
        if (const char* path = std::getenv("FIRST_FRAME_PROBE")) {
            if (std::FILE* file = std::fopen(path, "w")) {
                std::fprintf(file, "clock_ns %lld\npeak_mib %.1f\n", firstSwap, firstPeak);
                if (firstShown) std::fprintf(file, "shown_ns %lld\n", firstShown);
                if (!frames.empty()) std::fprintf(file, "settled_ns %lld\n", Settled());
                std::fclose(file);
            }
        }
        _exit(0);  // Nothing that the program would do after this is being measured.
    }

    const char* watching = std::getenv("FIRST_FRAME_PROBE_WATCH");
    FrameReader reader;
    std::vector<Frame> frames;
    std::vector<std::uint8_t> pixels;
    std::optional<Summary> pending;
    Nanoseconds firstSwap = 0, firstShown = 0, watchEnd = 0;
    double firstPeak = 0;
};

Probe& TheProbe() {
    static Probe probe;
    return probe;
}

/// A swap that calls another, as SDL's may, is counted once.
thread_local bool isSwapping = false;

template <class Size, class Swap>
auto Swapped(Size size, Swap swap) {
    if (isSwapping) return swap();
    isSwapping = true;
    TheProbe().BeforeSwap(size);
    const auto result = swap();
    TheProbe().AfterSwap();
    isSwapping = false;
    return result;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto NEXT_SWAP = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    Swapped([window](int& width, int& height) { SDL_GL_GetDrawableSize(window, &width, &height); },
            [window] {
                NEXT_SWAP(window);
                return 0;
            });
}

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    using Swap = void (*)(void*, unsigned long);
    using Geometry =
        int (*)(void*, unsigned long, unsigned long*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    static const auto NEXT_SWAP = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static const auto GEOMETRY = Find<Geometry>("XGetGeometry");
    const auto size = [&](int& width, int& height) {
        unsigned long root = 0;
        int x = 0, y = 0;
        unsigned w = 0, h = 0, border = 0, depth = 0;
        if (GEOMETRY && GEOMETRY(display, drawable, &root, &x, &y, &w, &h, &border, &depth)) {
            width = static_cast<int>(w);
            height = static_cast<int>(h);
        }
    };
    Swapped(size, [&] {
        NEXT_SWAP(display, drawable);
        return 0;
    });
}

extern "C" unsigned eglSwapBuffers(void* display, void* surface) {
    using Swap = unsigned (*)(void*, void*);
    using Query = unsigned (*)(void*, void*, int, int*);
    static const auto NEXT_SWAP = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "eglSwapBuffers"));
    static const auto QUERY = Find<Query>("eglQuerySurface");
    const auto size = [&](int& width, int& height) {
        if (QUERY) QUERY(display, surface, EGL_WIDTH, &width) && QUERY(display, surface, EGL_HEIGHT, &height);
    };
    return Swapped(size, [&] { return NEXT_SWAP(display, surface); });
}
