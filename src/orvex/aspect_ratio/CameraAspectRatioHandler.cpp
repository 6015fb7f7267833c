/*
 * Picks a variant by the shape of the screen and writes it to the camera on the same object,
 * looking for a new size at each late update. `UpdateAspectRatio` asks `CanApply` first, and the
 * other overrides rely on that when they use the cameras untested.
 */
#include "orvex/aspect_ratio/CameraAspectRatioHandler.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Orvex {

void CameraAspectConfig::Describe(Engine::Type<CameraAspectConfig>& type) {
    type.Base<AspectRatioConfig>()
        .Field("sensorSize", &CameraAspectConfig::sensorSize)
        .Field("orthographicSize", &CameraAspectConfig::orthographicSize)
        .Field("lensShift", &CameraAspectConfig::lensShift)
        .Field("cameraPosition", &CameraAspectConfig::cameraPosition);
}

ENGINE_REGISTER(CameraAspectRatioHandler);

void CameraAspectRatioHandler::Describe(Engine::Type<CameraAspectRatioHandler>& type) {
    type.Base<AspectRatioHandler>()
        .Field("canActiveOnOrthographic", &CameraAspectRatioHandler::canActiveOnOrthographic)
        .Field("shiftCameraLens", &CameraAspectRatioHandler::shiftCameraLens);
}

void CameraAspectRatioHandler::OnCreated() {
    targetCamera = GetComponent<Engine::Camera>();
}

bool CameraAspectRatioHandler::CanApply() const {
    // The null test must come first, because the later terms use `targetCamera`. The last term
    // holds everything back while there is no camera to measure.
    return targetCamera && (!targetCamera->IsOrthographic() || canActiveOnOrthographic) && ScreenCamera();
}

Engine::Vec2 CameraAspectRatioHandler::GetScreenSize() const {
    return ScreenCamera()->PixelSize();
}

void CameraAspectRatioHandler::Apply(const CameraAspectConfig& variant) {
    if (targetCamera->IsOrthographic()) {
        targetCamera->SetOrthographicSize(variant.orthographicSize);
    } else {
        targetCamera->SetSensorSize(variant.sensorSize);
    }
    if (shiftCameraLens) targetCamera->SetLensShift(variant.lensShift);
    // Applied whatever the projection, so a variant that leaves `cameraPosition` at its default
    // applies 0, 0.
    GetTransform().SetLocalPosition(variant.cameraPosition);
}

const Engine::Camera* CameraAspectRatioHandler::ScreenCamera() const {
    // A camera that draws to a texture does not have the screen's size, so the main one is
    // measured instead. The result can be null, which `CanApply` checks.
    return targetCamera->TargetTexture() ? Engine::Camera::Main() : targetCamera.Get();
}

}  // namespace Orvex
