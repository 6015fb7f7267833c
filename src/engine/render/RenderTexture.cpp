/*
 * The texture is made lazily: GetTexture creates it when there is none, while a new size or
 * Release only drops it, so the next use gets one of the current size.
 */
#include "engine/render/RenderTexture.h"

#include "engine/reflect/Type.h"
#include "engine/render/Texture.h"

namespace Engine {

ENGINE_REGISTER(RenderTexture);

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("size", &RenderTexture::size)
        .Field("depthStencilFormat", &RenderTexture::depthStencilFormat)
        .Rule(&RenderTexture::CheckSize);
}

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

void RenderTexture::SetSize(Vec2 newSize) {
    // std::exchange returns the old size, so setting the same size again keeps the picture.
    if (std::exchange(size, newSize) != newSize) Release();
}

Texture& RenderTexture::GetTexture() {
    // The size is held as floats and rounded here: 100.6 by 50.2 becomes 101 by 50 texels.
    if (!texture) texture = std::make_unique<Texture>(Int2(RoundToInt(size.x), RoundToInt(size.y)));
    return *texture;
}

void RenderTexture::Release() {
    texture.reset();
}

void RenderTexture::CheckSize(Findings& findings) const {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 4096) {
        findings.Error("a render texture is from 1 to 4096 texels wide and high", "size");
    }
}

}  // namespace Engine
