#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Texture.h"

namespace Engine {

class Window;

/// A texture's copy on the graphics device, with premultiplied alpha. It keeps its context alive, so textures and the
/// renderer may end in any order.
class GpuTexture {
public:
    /// Starts transparent.
    GpuTexture(std::shared_ptr<Window> context, Int2 size, TextureFormat format);
    /// An RGBA picture whose rows are to come through `Receive`. `withHalfSize` makes room for the half-size copy at
    /// once, which would otherwise cost a second whole copy of the texture on the device while the first is moved to a
    /// larger place.
    GpuTexture(std::shared_ptr<Window> context, Int2 size, bool withHalfSize);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Replaces whole rows, from `top` down, by texels with straight alpha.
    void Upload(int top, std::span<const std::uint8_t> rows);
    /// Replaces a rectangle of coverage by tightly packed rows.
    void Upload(Int2 topLeft, Int2 extent, std::span<const std::uint8_t> rows);
    /// The same with premultiplied alpha, of the texture (`level` 0) or of its half-size copy (1), which is then not
    /// made again on first use. The copy's room must have been made.
    void Receive(int level, int top, std::span<const std::uint8_t> rows);
    /// Filtering alone skips texels below half size, so `shrunk` adds a half-size copy, made on first use.
    void BindAsSource(bool shrunk = false);
    void BindAsTarget();

private:
    void Allocate(bool withHalfSize = false);
    void Send(int top, std::span<const std::uint8_t> rows, int level = 0);
    /// Sends rows from `top` down, a band at a time: `read` fills the start of one with straight alpha, and returns
    /// that part, which is empty at the end.
    template <class Read>
    void SendBands(int top, Read read);
    std::size_t RowBytes(int level = 0) const;
    Int2 LevelSize(int level) const;

    std::shared_ptr<Window> context;
    Int2 size;
    TextureFormat format;
    unsigned name = 0;
    bool hasHalfSize = false;
    unsigned framebuffer = 0, stencil = 0;  // Made when it is first drawn into.
};

}  // namespace Engine
