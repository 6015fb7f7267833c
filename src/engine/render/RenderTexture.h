#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/platform/DisplayMode.h"

namespace Engine {

class Texture;

/// The least that a render texture asks for beside its colours.
enum class DepthStencilFormat { None, Stencil8, Depth16, Depth24Stencil8 };

/// A picture that a camera or a video draws into and an image shows.
class RenderTexture : public Asset {
public:
    static void Describe(Type<RenderTexture>& type);
    RenderTexture();
    ~RenderTexture() override;

    Vec2 Size() const { return size; }
    /// Changing it drops the picture.
    void SetSize(Vec2 newSize);
    /// Good until the size changes or it is released.
    Texture& GetTexture();
    /// Drops the picture and its memory; it shows nothing until it is drawn into again.
    void Release();

    DepthStencilFormat GetDepthStencilFormat() const { return depthStencilFormat; }
    void SetDepthStencilFormat(DepthStencilFormat format) { depthStencilFormat = format; }
    /// The renderer has a stencil for masks, and no depth.
    static bool IsSupported(DepthStencilFormat format) { return format <= DepthStencilFormat::Stencil8; }

private:
    void CheckSize(Findings& findings) const;

    Vec2 size = DESIGN_SIZE;
    DepthStencilFormat depthStencilFormat = DepthStencilFormat::Stencil8;
    std::unique_ptr<Texture> texture;
};

}  // namespace Engine
