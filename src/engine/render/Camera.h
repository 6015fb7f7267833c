#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DisplayMode.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws the world's graphics of some layers to the screen or to a texture. It looks at its own position.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// Of the main cameras that draw to the screen, the one that has been enabled longest; or none.
    static Camera* Main();
    /// In the order they were enabled.
    static const std::vector<Camera*>& AllEnabled();

    /// An orthographic camera shows a fixed height. A physical one shows all of its sensor, and more where the target
    /// has another shape.
    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool isOrthographic) { orthographic = isOrthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    /// In millimetres; 36 of them see the width of the design.
    Vec2 SensorSize() const { return sensorSize; }
    void SetSensorSize(Vec2 size) { sensorSize = size; }
    /// Moves a physical camera's view, in sensor sizes.
    Vec2 LensShift() const { return lensShift; }
    void SetLensShift(Vec2 shift) { lensShift = shift; }

    /// Cameras draw in rising order of depth.
    int Depth() const { return depth; }
    bool Sees(std::string_view layer) const;
    /// What it clears its target to. Without one it draws over the cameras before it.
    const std::optional<Color>& Background() const { return background; }
    RenderTexture* TargetTexture() const { return targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture = texture; }

    /// Of its target.
    Vec2 PixelSize() const;
    float PixelsPerUnit() const;
    /// From the world to its target's pixels.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Point(point); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Check(Findings& findings) const;

    bool main = true;
    bool orthographic = true;
    float orthographicSize = DESIGN_SIZE.y / 2;
    Vec2 sensorSize{36, 20.25f};
    Vec2 lensShift;
    int depth = 0;
    std::vector<std::string> layers{"Default"};
    std::optional<Color> background;
    Ref<RenderTexture> targetTexture;
};

}  // namespace Engine
