/*
 * Holds a texture's pixels in OpenGL, premultiplied, and lets them be sampled or drawn into. RGBA
 * rows with straight alpha pass through a band buffer, where they are premultiplied before they
 * are sent, while coverage and the rows given to Receive go out as they are. Uploads bind the
 * texture first, since the GL calls act on whatever is bound. The context has to be current before
 * anything but the destructor is called, which sees to that itself.
 */
#include "engine/render/device/GpuTexture.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/device/PictureDecoder.h"

namespace Engine {
namespace {

/// Of a band of rows on its way to the device.
constexpr std::size_t BAND_BYTES = std::size_t{256} * 1024;

}  // namespace

GpuTexture::GpuTexture(std::shared_ptr<Window> context, Int2 size, TextureFormat format)
    : context(std::move(context)), size(size), format(format) {
    Allocate();
    // The band starts zeroed, and premultiplying leaves zeros alone, so one buffer serves until
    // the whole texture is transparent.
    SendBands(0, [](std::span<std::uint8_t> band) { return band; });
}

GpuTexture::GpuTexture(std::shared_ptr<Window> context, Int2 size, bool withHalfSize)
    : context(std::move(context)), size(size), format(TextureFormat::Rgba) {
    // No zeros are sent here: the contents are undefined until Receive has covered them, so the
    // copy must not be drawn before then.
    Allocate(withHalfSize);
}

void GpuTexture::Allocate(bool withHalfSize) {
    glGenTextures(1, &name);
    BindAsSource();
    const bool isRgba = format == TextureFormat::Rgba;
    if (withHalfSize) {
        glTexStorage2D(GL_TEXTURE_2D, 2, isRgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, isRgba ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);  // At a smaller size an atlas's sprites would bleed.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    if (format == TextureFormat::Coverage) {
        // All four channels read the single red one, so a coverage of 51 samples as 0.2 in each,
        // which is premultiplied white at that opacity.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

GpuTexture::~GpuTexture() {
    context->MakeCurrent();
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &name);
}

void GpuTexture::Upload(int top, std::span<const std::uint8_t> rows) {
    BindAsSource();
    if (format == TextureFormat::Coverage) return Send(top, rows);
    // The caller's rows are read-only, so they are copied into the band to be premultiplied. The
    // span shrinks with each band, and an empty result ends the sending.
    SendBands(top, [&rows](std::span<std::uint8_t> band) {
        const std::size_t taken = std::min(band.size(), rows.size());
        std::ranges::copy(rows.first(taken), band.begin());
        rows = rows.subspan(taken);
        return band.first(taken);
    });
}

void GpuTexture::Upload(Int2 topLeft, Int2 extent, std::span<const std::uint8_t> rows) {
    BindAsSource();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, extent.x, extent.y, GL_RED, GL_UNSIGNED_BYTE, rows.data());
}

void GpuTexture::Receive(int level, int top, std::span<const std::uint8_t> rows) {
    BindAsSource();
    Send(top, rows, level);
    // Rows come from the top down, so the copy is whole once its last row is in: at 100 rows high,
    // a band of 36 from row 64 sets the flag.
    if (level == 1 && top + static_cast<int>(rows.size() / RowBytes(1)) >= LevelSize(1).y) hasHalfSize = true;
}

void GpuTexture::BindAsSource(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, name);
    if (shrunk && !std::exchange(hasHalfSize, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GpuTexture::BindAsTarget() {
    if (framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

void GpuTexture::Send(int top, std::span<const std::uint8_t> rows, int level) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, LevelSize(level).x,
                    static_cast<GLsizei>(rows.size() / RowBytes(level)),
                    format == TextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, rows.data());
}

template <class Read>
void GpuTexture::SendBands(int top, Read read) {
    if (top >= size.y) return;
    // At 4000 bytes a row a band is 65 rows, and a row larger than the band still goes whole. The
    // return above keeps the upper limit at one or more, as clamp needs.
    std::vector<std::uint8_t> band(std::clamp<std::size_t>(BAND_BYTES / RowBytes(), 1, size.y - top) * RowBytes());
    while (top < size.y) {
        const std::span<std::uint8_t> filled = read(std::span(band));
        const int rows = std::min(static_cast<int>(filled.size() / RowBytes()), size.y - top);
        if (rows == 0) return;
        if (format == TextureFormat::Rgba) PictureDecoder::Premultiply(filled.first(rows * RowBytes()));
        Send(top, filled.first(rows * RowBytes()));
        top += rows;
    }
}

std::size_t GpuTexture::RowBytes(int level) const {
    return static_cast<std::size_t>(LevelSize(level).x) * (format == TextureFormat::Rgba ? 4 : 1);
}

Int2 GpuTexture::LevelSize(int level) const {
    // Neither side falls below one, so RowBytes is never zero and can be divided by.
    return glm::max(Int2(size.x >> level, size.y >> level), Int2(1, 1));
}

}  // namespace Engine
