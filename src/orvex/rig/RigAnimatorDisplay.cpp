/*
 * Dresses and fades a rig without choosing its animations. SetCharacterSkin stores the recipe and
 * then applies it, and ForceRebuild re-initialises the rig and sends the stored recipe the same
 * way. SetAlpha takes effect directly, while TweenFade returns a tween to the caller.
 */
#include "orvex/rig/RigAnimatorDisplay.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tweens.h"
#include "orvex/rig/RigCharacterSkin.h"

namespace Orvex {

ENGINE_REGISTER(RigAnimatorDisplay);

void RigAnimatorDisplay::Describe(Engine::Type<RigAnimatorDisplay>& type) {
    type.Base<RigDisplay>()
        .Required("skeletonAnimator", &RigAnimatorDisplay::skeletonAnimator)
        .Action("SetAlpha", &RigAnimatorDisplay::SetAlpha)
        .Action("TweenFadeIn", &RigAnimatorDisplay::TweenFadeIn)
        .Action("TweenFadeOut", &RigAnimatorDisplay::TweenFadeOut);
}

void RigAnimatorDisplay::SetCharacterSkin(std::shared_ptr<RigCharacterSkin> skin) {
    TakeRecipe(std::move(skin));
    // Unlike RigAnimationDisplay, this dresses the rig even while its object is inactive.
    if (skeletonAnimator) Dress(*skeletonAnimator);
}

void RigAnimatorDisplay::ForceRebuild() {
    // Has to come before the dressing, because re-initialising puts the rig back in its initial
    // skin.
    skeletonAnimator->Reinitialize();
    SetCharacterSkin(currentSkin);
}

void RigAnimatorDisplay::SetAlpha(float alpha) {
    skeletonAnimator->SetAlpha(alpha);
}

float RigAnimatorDisplay::GetAlpha() const {
    return skeletonAnimator->Alpha();
}

Engine::Tween RigAnimatorDisplay::TweenFade(float targetAlpha, float fadeTime) {
    return Engine::Tweens::Fade(*skeletonAnimator, targetAlpha, fadeTime);
}

}  // namespace Orvex
