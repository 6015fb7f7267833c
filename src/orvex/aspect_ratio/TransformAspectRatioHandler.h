/*
 * Each variant holds a position, a rotation and a scale, all optional, and the handler applies the
 * variant it is given to its own transform. It asks for an update in each late update and measures
 * the main camera's view instead of a canvas.
 */
#pragma once

#include "engine/core/Math.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"
#include "orvex/aspect_ratio/AspectRatioHandler.h"

namespace Orvex {

struct TransformRatioConfig : AspectRatioConfig {
    static void Describe(Engine::Type<TransformRatioConfig>& type);

    void Apply(Engine::Transform& transform) const;

    // A value counts only while the flag before it is set, so a new variant changes nothing.
    bool overridePosition = false;
    Engine::Vec2 position{0};  // local
    bool overrideRotation = false;
    float rotation = 0;  // degrees, in the world
    bool overrideScale = false;
    Engine::Vec2 scale{1};  // local
};

/// Poses something in the world by the shape of the main camera's view.
class TransformAspectRatioHandler : public AspectRatioHandler<TransformRatioConfig> {
public:
    static void Describe(Engine::Type<TransformAspectRatioHandler>& type);

protected:
    void OnLateUpdate() override { UpdateAspectRatio(); }

    bool CanApply() const override;
    Engine::Vec2 GetScreenSize() const override;
    void Apply(const TransformRatioConfig& variant) override { variant.Apply(GetTransform()); }

private:
    bool IsActive() const { return isActive && (!mobileOnly || IsMobile()); }

    bool isActive = true;
    bool mobileOnly = false;
};

}  // namespace Orvex
