/*
 * Holds an image in memory that Cairo draws on directly, and moves it to and from PNG files.
 * Loading paints the decoded image onto a fresh bitmap, while saving undoes the premultiplied
 * alpha first. The scans for opaque and inked areas yield rectangles in the same texel coordinates
 * that cropping takes.
 */
#include "content/cook/art/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>

namespace Cook {

namespace {

constexpr std::uint32_t OPAQUE = 255;

std::uint32_t Alpha(std::uint32_t texel) {
    return texel >> 24;
}

// Divides the alpha out, rounded to nearest: channel 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. Alpha 0 must skip the division, and the minimum keeps a channel greater than its alpha from
// overflowing a byte.
std::uint8_t StraightChannel(std::uint32_t texel, int shift) {
    const std::uint32_t channel = (texel >> shift) & 0xff;
    const std::uint32_t alpha = Alpha(texel);
    return alpha == 0 || alpha == OPAQUE ? channel : std::min(OPAQUE, (channel * OPAQUE + alpha / 2) / alpha);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), texels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const CairoSurface image(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + file.string());
    Bitmap bitmap(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
    // Painting converts whatever pixel format the PNG was decoded to into this class's ARGB32.
    const CairoContext canvas = bitmap.Canvas();
    cairo_set_source_surface(canvas.get(), image.get(), 0, 0);
    cairo_paint(canvas.get());
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> bytes(ByteCount());
    auto byte = bytes.begin();
    for (const std::uint32_t texel : texels) {
        // PNG_FORMAT_RGBA wants the bytes in the order red, green, blue, alpha, whatever the
        // machine's byte order.
        for (const int shift : {16, 8, 0}) *byte++ = StraightChannel(texel, shift);
        *byte++ = Alpha(texel);
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

TexelRect Bitmap::LargestOpaqueRect() const {
    // Row by row, how many opaque texels stand in an unbroken column ending at it, and the largest rectangle that
    // those columns hold, found with a stack of rising heights.
    TexelRect best;
    std::vector<int> heights(width + 1, 0);  // The last stays 0 to empty the stack.
    std::vector<int> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) heights[x] = Alpha(At(x, y)) == OPAQUE ? heights[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            // A column leaves the stack when one no taller arrives, as its rectangle can't reach
            // further right. It reaches left to just after the column now on top, since those
            // between were at least as tall. With heights 2, 1, 0, column 0 gives 1 x 2 at x = 1,
            // then column 1 gives 2 x 1 at x = 2; the tie keeps the first.
            while (!stack.empty() && heights[stack.back()] >= heights[x]) {
                const int tall = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (tall * (x - left) > best.width * best.height) best = {left, y + 1 - tall, x - left, tall};
            }
            stack.push_back(x);
        }
    }
    return best;
}

TexelRect Bitmap::InkBounds() const {
    // Right and bottom are exclusive. With no ink, left stays at the width and right at 0, which
    // yields the empty rectangle.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Alpha(At(x, y)) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return left < right ? TexelRect{left, top, right - left, bottom - top} : TexelRect{};
}

// The area must lie wholly inside the bitmap, as nothing here clips it.
Bitmap Bitmap::Crop(const TexelRect& area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(Data() + static_cast<std::ptrdiff_t>(area.y + y) * width + area.x, area.width,
                    part.Data() + static_cast<std::ptrdiff_t>(y) * area.width);
    }
    return part;
}

// The source must not be empty, and this bitmap needs `extrusion` spare texels on every side of
// the target. For a source 3 wide and an extrusion of 2, columns -2 to 4 read source columns 0, 0,
// 0, 1, 2, 2, 2.
void Bitmap::Paste(const Bitmap& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.height + extrusion; ++row) {
        const int sourceRow = std::clamp(row, 0, source.height - 1);
        for (int column = -extrusion; column < source.width + extrusion; ++column) {
            texels[(y + row) * width + x + column] = source.At(std::clamp(column, 0, source.width - 1), sourceRow);
        }
    }
}

CairoSurface Bitmap::Surface() {
    auto* bytes = reinterpret_cast<unsigned char*>(Data());
    const int stride = width * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, stride),
            cairo_surface_destroy};
}

CairoContext Bitmap::Canvas() {
    // The context keeps its own reference to the surface, so the temporary handle may go at once;
    // the texels themselves stay owned by the bitmap.
    return {cairo_create(Surface().get()), cairo_destroy};
}

}  // namespace Cook
