#pragma once

#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Orvex {

/// When it is created, gives each render texture whose depth-stencil format the device lacks one that it has.
class RenderTextureFallback : public Engine::Component {
public:
    using Format = Engine::DepthStencilFormat;

    static void Describe(Engine::Type<RenderTextureFallback>& type);

    void SetRenderTextures() const;
    /// `Format::None` when there is none.
    static Format GetFirstSupportedFormat(const std::vector<Format>& formats);
    static bool CheckFormatSupported(Format format) { return Engine::RenderTexture::IsSupported(format); }

protected:
    void OnCreated() override { SetRenderTextures(); }

private:
    std::vector<Engine::Ref<Engine::RenderTexture>> renderTextures;
    std::vector<Format> fallbackFormats;  // The preferred one first.
};

}  // namespace Orvex
