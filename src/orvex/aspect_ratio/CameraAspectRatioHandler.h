#pragma once

#include "engine/core/Math.h"
#include "engine/platform/DisplayMode.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/aspect_ratio/AspectRatioHandler.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Orvex {

struct CameraAspectConfig : AspectRatioConfig {
    static void Describe(Engine::Type<CameraAspectConfig>& type);

    Engine::Vec2 sensorSize{36, 24};
    float orthographicSize = Engine::DESIGN_SIZE.y / 2;
    Engine::Vec2 lensShift{0};
    Engine::Vec2 cameraPosition{0};
};

/// Fits the camera beside it to the shape of the screen.
class CameraAspectRatioHandler : public AspectRatioHandler<CameraAspectConfig> {
public:
    static void Describe(Engine::Type<CameraAspectRatioHandler>& type);

protected:
    void OnCreated() override;
    void OnLateUpdate() override { UpdateAspectRatio(); }

    bool CanApply() const override;
    Engine::Vec2 GetScreenSize() const override;
    void Apply(const CameraAspectConfig& variant) override;

private:
    /// Its own camera, unless that draws to a texture.
    const Engine::Camera* ScreenCamera() const;

    bool canActiveOnOrthographic = false;
    bool shiftCameraLens = false;

    Engine::Ref<Engine::Camera> targetCamera;
};

}  // namespace Orvex
