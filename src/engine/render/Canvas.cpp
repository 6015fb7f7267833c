/*
 * Places a root canvas so that its rectangle exactly covers the screen or its camera's view, and
 * works out the target size and scale that nested canvases take from their root. While enabled, a
 * canvas refits before each layout and when the screen is resized, so a moved camera is caught up
 * with by the next layout. Changing the camera or the sorting override also invalidates the draw
 * list.
 */
#include "engine/render/Canvas.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Sortable>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("raycasting", &Canvas::raycasting)
        .Action("SetOverrideSorting", &Canvas::SetOverrideSorting)
        .Action("SetRaycasting", &Canvas::SetRaycasting);
}

// The search starts at the parent object, so it cannot find this canvas again. Each call climbs
// one canvas further until none is above.
Canvas& Canvas::Root() {
    const Object* parent = GetObject().Parent();
    Canvas* outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Camera* Canvas::GetCamera() const {
    return camera.Get();
}

void Canvas::SetCamera(Camera* newCamera) {
    camera = newCamera;
    DrawList::Invalidate();
    Fit();
}

// Looks only at this canvas's own mode, which is why the sizing methods ask the root.
bool Canvas::IsOverlay() const {
    return mode == CanvasMode::Overlay || (mode == CanvasMode::Camera && !(camera && camera->IsActiveAndEnabled()));
}

Vec2 Canvas::PixelSize() {
    const Canvas& root = Root();
    // A world canvas is no overlay but may have no camera, so the camera is tested too; the
    // screen's size then stands in.
    return !root.IsOverlay() && root.camera ? root.camera->PixelSize() : Service<Screen>().Size();
}

float Canvas::ScaleFactor() {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::World) return 1;
    const auto* scaler = root.GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(PixelSize()) : CanvasScaler::ScaleToFit(PixelSize());
}

void Canvas::SetOverrideSorting(bool overrides) {
    // The exchange gives the old value, so setting the same value again costs nothing.
    if (std::exchange(overrideSorting, overrides) != overrides) DrawList::Invalidate();
}

void Canvas::Fit() {
    // Nested and world canvases keep the transform they were given.
    if (mode == CanvasMode::World || &Root() != this) return;
    const Vec2 pixels = PixelSize();
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    transform.SetPivot({0.5f, 0.5f});
    // The size is in units and the local scale turns it back into pixels: 1920x1080 pixels at
    // scale 1.5 give a size of 1280x720.
    transform.SetSize(pixels / scale);

    // The camera can be dereferenced here: world mode has returned above, and a missing or
    // disabled camera makes an overlay.
    const Affine toWorld = IsOverlay() ? Affine{} : camera->View().Inverse();
    Affine pose = toWorld * Affine::FromPose(pixels / 2.0f, 0, Vec2(scale));
    // The pose is in world space but the setters below are local, so the parent's transform is
    // divided out.
    if (const Object* parent = GetObject().Parent()) pose = parent->GetTransform().LocalToWorld().Inverse() * pose;
    transform.SetLocalPosition(pose.origin);
    transform.SetLocalRotation(std::atan2(pose.x.y, pose.x.x) / DEGREES_TO_RADIANS);
    transform.SetLocalScale({glm::length(pose.x), glm::length(pose.y)});
}

void Canvas::OnEnabled() {
    Sortable::OnEnabled();
    App().During(FramePhase::BeforeLayout).Add({this, &Canvas::Fit});
    Service<Screen>().onResized.Add({this, &Canvas::Fit});
    // Fits at once, so that the size does not wait for the next layout.
    Fit();
}

void Canvas::OnDisabled() {
    Sortable::OnDisabled();
    App().During(FramePhase::BeforeLayout).Remove({this, &Canvas::Fit});
    Service<Screen>().onResized.Remove({this, &Canvas::Fit});
}

}  // namespace Engine
