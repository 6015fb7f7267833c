#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "orvex/rig/RigDisplay.h"

namespace Engine {
class Rig;
}  // namespace Engine

namespace Orvex {

class RigCharacterSkin;

/// A character whose rig is moved by an animator. The display only dresses and fades it.
class RigAnimatorDisplay : public RigDisplay {
public:
    static void Describe(Engine::Type<RigAnimatorDisplay>& type);

    void SetCharacterSkin(std::shared_ptr<RigCharacterSkin> skin) override;
    void ForceRebuild() override;

    void SetAlpha(float alpha);
    float GetAlpha() const;
    Engine::Tween TweenFade(float targetAlpha, float fadeTime);
    void TweenFadeIn(float fadeTime) { TweenFade(1, fadeTime); }
    void TweenFadeOut(float fadeTime) { TweenFade(0, fadeTime); }

protected:
    Engine::Ref<Engine::Rig> skeletonAnimator;
};

}  // namespace Orvex
