/*
 * Maps the world to a camera's picture and keeps the enabled cameras in the order in which they
 * were enabled. `View` builds on `PixelsPerUnit`, which builds on `PixelSize`, so a target texture
 * affects all three.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Layers.h"
#include "engine/render/frame/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// A sensor 36 millimetres wide spans the design width.
constexpr float UNITS_PER_MILLIMETRE = DESIGN_SIZE.x / 36;

struct EnabledCameras {
    std::vector<Camera*> oldestFirst;
};

}  // namespace

ENGINE_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("main", &Camera::main)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("sensorSize", &Camera::sensorSize)
        .Field("lensShift", &Camera::lensShift)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background)
        .Field("targetTexture", &Camera::targetTexture)
        .Rule(&Camera::Check);
}

Camera* Camera::Main() {
    for (Camera* camera : AllEnabled()) {
        // The camera enabled first wins if several are marked, and one that draws into a texture
        // does not count.
        if (camera->main && !camera->targetTexture) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllEnabled() {
    return Service<EnabledCameras>().oldestFirst;
}

bool Camera::Sees(std::string_view layer) const {
    return std::ranges::find(layers, layer) != layers.end();
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Service<Screen>().Size();
}

float Camera::PixelsPerUnit() const {
    // `orthographicSize` is half the height shown: a size of 5 on 1080 pixels gives 1080 / 10 =
    // 108.
    if (orthographic) return PixelSize().y / (2 * orthographicSize);
    const Vec2 room = PixelSize() / (sensorSize * UNITS_PER_MILLIMETRE);
    // The smaller scale fits the whole sensor in, and the other direction may show more than it.
    return std::min(room.x, room.y);
}

Affine Camera::View() const {
    const Affine pose = Affine::FromPose(GetTransform().WorldPosition(), GetTransform().WorldRotation(), {1, 1});
    const Vec2 shift = orthographic ? Vec2(0) : lensShift * sensorSize * UNITS_PER_MILLIMETRE;
    const float scale = PixelsPerUnit();
    // Undoes the camera's pose, then scales to pixels and moves the origin to the middle of the
    // picture, less the lens shift.
    return Affine::FromPose(PixelSize() / 2.0f - shift * scale, 0, Vec2(scale)) * pose.Inverse();
}

void Camera::OnEnabled() {
    Service<EnabledCameras>().oldestFirst.push_back(this);
    DrawList::Invalidate();
}

void Camera::OnDisabled() {
    std::erase(Service<EnabledCameras>().oldestFirst, this);
    DrawList::Invalidate();
}

void Camera::Check(Findings& findings) const {
    for (const std::string& layer : layers) {
        if (!Layers::Current().HasLayer(layer)) findings.Error(fmt::format("unknown layer '{}'", layer), "layers");
    }
    // `PixelsPerUnit` divides by these.
    if (std::min({orthographicSize, sensorSize.x, sensorSize.y}) <= 0) findings.Error("the view needs a size above 0");
}

}  // namespace Engine
