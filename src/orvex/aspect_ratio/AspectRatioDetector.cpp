/*
 * While enabled, compares the rounded ratio of the canvas above it with the last one announced
 * before each layout, and raises an event with the pixel size when they differ.
 */
#include "orvex/aspect_ratio/AspectRatioDetector.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"

namespace Orvex {

ENGINE_REGISTER(AspectRatioDetector);

void AspectRatioDetector::Describe(Engine::Type<AspectRatioDetector>& type) {
    type.Field("onAspectRatioChanged", &AspectRatioDetector::onAspectRatioChanged);
}

void AspectRatioDetector::OnCreated() {
    canvas = GetObject().GetComponentInParents<Engine::Canvas>();
}

void AspectRatioDetector::OnEnabled() {
    Engine::App().During(Engine::FramePhase::BeforeLayout).Add({this, &AspectRatioDetector::Detect});
}

void AspectRatioDetector::OnDisabled() {
    Engine::App().During(Engine::FramePhase::BeforeLayout).RemoveAllOf(this);
}

void AspectRatioDetector::Detect() {
    if (!canvas) return;
    const Engine::Vec2 size = canvas->PixelSize();
    const float ratio = AspectRatioConfig::CalculateAspectRatio(size);
    // Going from 1920 by 1080 to 1280 by 720 stops here, and `currentResolution` keeps the older
    // size.
    if (ratio == currentAspectRatio) return;
    // Both are stored before the event, so listeners that ask this detector see the new values.
    currentResolution = size;
    currentAspectRatio = ratio;
    onAspectRatioChanged.Invoke(size);
}

}  // namespace Orvex
