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
    /// Starts as the whole picture, in texels with straight alpha, which it premultiplies where they are: a large
    /// picture then costs no copy and no cleared start while it goes to the device.
    GpuTexture(std::shared_ptr<Window> context, Int2 size, TextureFormat format, std::span<std::uint8_t> picture);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Replaces whole rows, from `top` down, by texels with straight alpha.
    void Upload(int top, std::span<const std::uint8_t> rows);
    /// Filtering alone skips texels below half size, so `shrunk` adds a half-size copy, made on first use.
    void BindAsSource(bool shrunk = false);
    void BindAsTarget();

private:
    void Allocate();
    void Send(int top, std::span<const std::uint8_t> rows);
    std::size_t RowBytes() const;

    std::shared_ptr<Window> context;
    Int2 size;
    TextureFormat format;
    unsigned name = 0;
    bool hasHalfSize = false;
    unsigned framebuffer = 0, stencil = 0;  // Made when it is first drawn into.
};

}  // namespace Engine
