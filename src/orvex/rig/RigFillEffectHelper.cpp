/*
 * Fades a colour fill on a set of renderers towards a target amount. PlayEffect sets the target
 * and restarts the clock, and OnUpdate moves the fill there frame by frame until the duration has
 * passed. The current amount outlives each effect, so one that interrupts another goes on from the
 * fill already reached.
 */
#include "orvex/rig/RigFillEffectHelper.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"

namespace Orvex {

ENGINE_REGISTER(RigFillEffectHelper);

void RigFillEffectHelper::Describe(Engine::Type<RigFillEffectHelper>& type) {
    type.Field("normalColor", &RigFillEffectHelper::normalColor)
        .Field("normalFillAmount", &RigFillEffectHelper::normalFillAmount)
        .Field("selectedColor", &RigFillEffectHelper::selectedColor)
        .Field("selectedFillAmount", &RigFillEffectHelper::selectedFillAmount)
        .Field("duration", &RigFillEffectHelper::duration)
        .Required("renderers", &RigFillEffectHelper::renderers)
        .Action("PlaySelectedEffect", &RigFillEffectHelper::PlaySelectedEffect)
        .Action("PlayNormalEffect", &RigFillEffectHelper::PlayNormalEffect);
}

void RigFillEffectHelper::SetMaterialFillEffect(Engine::Color fillColor, float fillAmount) const {
    for (const auto& renderer : renderers) renderer->SetColorFill(fillColor, fillAmount);
}

void RigFillEffectHelper::OnUpdate() {
    if (!isPlayEffect) return;
    currentDuration += Engine::Time::Delta();
    // Settled before the blend, so that the last frame takes the full share and lands on the
    // target. A duration of 0 ends here at once and is never divided by.
    isPlayEffect = currentDuration < duration;
    // Each frame covers a growing share of what is left.
    currentFillAmount =
        Engine::Lerp(currentFillAmount, targetFillAmount, isPlayEffect ? currentDuration / duration : 1);
    SetMaterialFillEffect(selectedColor, currentFillAmount);
}

void RigFillEffectHelper::PlayEffect(Engine::Color color, float amount) {
    SetMaterialFillEffect(color, currentFillAmount);
    currentDuration = 0;
    targetFillAmount = amount;
    isPlayEffect = true;
}

}  // namespace Orvex
