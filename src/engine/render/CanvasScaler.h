#pragma once

#include <optional>

#include "engine/platform/DisplayMode.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Chooses how many pixels a unit of the root canvas beside it takes. A canvas without one scales as a new one would.
class CanvasScaler : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode mode);
    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// 0 keeps the reference width and 1 its height. With none, all of the reference size stays in view.
    std::optional<float> MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFor(Vec2 pixelSize) const;
    /// The largest scale at which all of `reference` fits.
    static float ScaleToFit(Vec2 pixelSize, Vec2 reference = DESIGN_SIZE);

private:
    void Refit();
    void Check(Findings& findings) const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution = DESIGN_SIZE;
    std::optional<float> matchWidthOrHeight;
};

}  // namespace Engine
