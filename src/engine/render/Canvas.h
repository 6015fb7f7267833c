#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sortable.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over every camera. World positions below it are screen pixels.
    Camera,   ///< Covers its camera's view and is sorted with the world. Without an enabled camera it is an overlay.
    World     ///< Stays where its transform puts it.
};

/// Draws the graphics below it in hierarchy order, or not at all while it is disabled. A canvas inside another takes
/// the outer one's mode, and its place in the hierarchy unless it overrides sorting.
class Canvas : public Sortable {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above this one.
    Canvas& Root();
    CanvasMode Mode() const { return mode; }
    Camera* GetCamera() const;
    void SetCamera(Camera* newCamera);
    /// Of a root canvas: whether world positions below it are screen pixels.
    bool IsOverlay() const;

    /// The size of what the root canvas is drawn to.
    Vec2 PixelSize();
    /// The root canvas's pixels to a unit.
    float ScaleFactor();

    /// Gives a nested canvas its own place in the drawing order, free of the masks above it.
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// While this is off, the pointer passes through everything below it.
    bool IsRaycasting() const { return raycasting; }
    void SetRaycasting(bool isRaycasting) { raycasting = isRaycasting; }

    /// Makes a root canvas cover its screen or view. This happens by itself before each layout.
    void Fit();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    bool overrideSorting = false;
    bool raycasting = true;
};

}  // namespace Engine
