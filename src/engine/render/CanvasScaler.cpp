/*
 * Turns a target's pixel size into pixels per unit for the canvas on the same object. The setters
 * refit that canvas at once rather than at the next layout.
 */
#include "engine/render/CanvasScaler.h"

#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"

namespace Engine {

ENGINE_REGISTER(CanvasScaler);

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Rule(&CanvasScaler::Check);
}

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    scaleMode = mode;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight = match;
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return 1;
    if (!matchWidthOrHeight) return ScaleToFit(pixelSize, referenceResolution);
    // A geometric mean, so that twice the width and half the height cancel out.
    const Vec2 ratio = pixelSize / referenceResolution;
    // Ratios of 2 and 0.5 with a match of 0.5 give 1.41 * 0.71 = 1. A match of 0 leaves only the
    // width's ratio.
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

float CanvasScaler::ScaleToFit(Vec2 pixelSize, Vec2 reference) {
    // The tighter axis decides: 2000x1000 pixels for a 1000x1000 reference give min(2, 1) = 1.
    return std::min(pixelSize.x / reference.x, pixelSize.y / reference.y);
}

void CanvasScaler::Refit() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->Fit();
}

void CanvasScaler::Check(Findings& findings) const {
    if (!GetComponent<Canvas>()) findings.Error("a CanvasScaler needs a Canvas on its object");
    // Both sides are divisors in the scale, so neither may be 0.
    if (std::min(referenceResolution.x, referenceResolution.y) <= 0) {
        findings.Error("the reference resolution must be above 0", "referenceResolution");
    }
}

}  // namespace Engine
