/*
 * Writes the chosen variant to the canvas scaler. The base class decides when: before a layout,
 * and only if the canvas has changed size.
 */
#include "orvex/aspect_ratio/CanvasAspectRatioHandler.h"

#include "engine/reflect/Type.h"

namespace Orvex {

void CanvasRatioConfig::Describe(Engine::Type<CanvasRatioConfig>& type) {
    type.Base<AspectRatioConfig>()
        .Field("scaleMode", &CanvasRatioConfig::scaleMode)
        .Field("matchWidthOrHeight", &CanvasRatioConfig::matchWidthOrHeight);
}

ENGINE_REGISTER(CanvasAspectRatioHandler);

void CanvasAspectRatioHandler::Apply(const CanvasRatioConfig& variant) {
    // The scaler has to be on this object, as `CanApply` asks only for a canvas.
    const Engine::Ref<Engine::CanvasScaler> canvasScaler = GetComponent<Engine::CanvasScaler>();
    canvasScaler->SetScaleMode(variant.scaleMode);
    canvasScaler->SetMatchWidthOrHeight(variant.matchWidthOrHeight);
}

}  // namespace Orvex
