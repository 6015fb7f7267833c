#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Orvex {

/// Announces the size of its canvas at the start, and whenever the canvas takes another shape.
class AspectRatioDetector : public Engine::Component {
public:
    static void Describe(Engine::Type<AspectRatioDetector>& type);

    // As last announced.
    float CurrentAspectRatio() const { return currentAspectRatio; }
    Engine::Vec2 CurrentResolution() const { return currentResolution; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { Detect(); }
    void OnDisabled() override;

private:
    void Detect();

    Engine::WiredEventOf<Engine::Vec2> onAspectRatioChanged;

    Engine::Ref<Engine::Canvas> canvas;
    float currentAspectRatio = 0;
    Engine::Vec2 currentResolution{0};
};

}  // namespace Orvex
