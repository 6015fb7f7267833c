#pragma once

#include <string>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvex {
class RigAnimationDisplay;
}

namespace Kelmor {

/// One of the cat's doings, played on a figure of its own that fades in and out.
class CatAnimationSetting {
public:
    static void Describe(Engine::Type<CatAnimationSetting>& type);

    // Each kills the fade in `fadeTween` and leaves its own there.
    void PlayAnimation(Engine::Tween& fadeTween, float fadeDuration) const;
    void HideAnimation(Engine::Tween& fadeTween, float fadeDuration) const;

    Engine::Routine WaitAnimationFinish(Engine::Callback<> callback) const;
    void SetActiveRig(bool isActive) const;

private:
    Engine::Ref<Orvex::RigAnimationDisplay> rigAnimationDisplay;
    std::string animationName;
    float animationDuration = 0;  // seconds
    bool isLooping = true;
    Engine::WiredEvent onAnimationStart, onAnimationFinish;
};

}  // namespace Kelmor
