/*
 * Replaces depth-stencil formats that the device does not support. SetRenderTextures() picks one
 * fallback for all textures, then releases and changes only those whose own format fails
 * CheckFormatSupported().
 */
#include "orvex/utility/behaviour/RenderTextureFallback.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

ENGINE_REGISTER(RenderTextureFallback);

void RenderTextureFallback::Describe(Engine::Type<RenderTextureFallback>& type) {
    type.Field("renderTextures", &RenderTextureFallback::renderTextures)
        .Field("fallbackFormats", &RenderTextureFallback::fallbackFormats);
}

void RenderTextureFallback::SetRenderTextures() const {
    // With an empty list, or when nothing in it is supported, this is Format::None, and the
    // textures with an unsupported format are then set to None.
    const Format fallback = GetFirstSupportedFormat(fallbackFormats);
    for (const auto& texture : renderTextures) {
        if (CheckFormatSupported(texture->GetDepthStencilFormat())) continue;
        texture->Release();
        texture->SetDepthStencilFormat(fallback);
        DebugManager::Log(fmt::format("RenderTextureFallback: Changed depthStencilFormat of {0} to {1}",
                                      texture->Name(), Engine::EnumName(fallback)));
    }
}

RenderTextureFallback::Format RenderTextureFallback::GetFirstSupportedFormat(const std::vector<Format>& formats) {
    const auto supported = std::ranges::find_if(formats, CheckFormatSupported);
    return supported == formats.end() ? Format::None : *supported;
}

}  // namespace Orvex
