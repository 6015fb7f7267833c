#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {

/// Makes a canvas group appear, stay and disappear, over and over.
class CanvasFadeInOutAnimation : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasFadeInOutAnimation>& type);

    void PlayAnimation();

protected:
    void OnEnabled() override;
    void OnDisabled() override { animationSequence.Kill(); }

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 1;  // seconds
    float holdDuration = 1;  // seconds
    Engine::Ease ease = Engine::DEFAULT_EASE;
    bool playAnimationOnEnabel = true;

    Engine::Tween animationSequence;
};

}  // namespace Orvex
