/*
 * Keeps one flag for whether to blink, and pushes it to the animator and the objects. Holding the
 * blink back bypasses the flag and only hides, so enabling again restores whatever was last asked
 * for; a StartBlink during the hold shows the blink at once.
 */
#include "kelmor/ui/view/BlinkUIBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(BlinkUIBehaviour);

void BlinkUIBehaviour::Describe(Engine::Type<BlinkUIBehaviour>& type) {
    type.Field("animator", &BlinkUIBehaviour::animator)
        .Field("blinkObjects", &BlinkUIBehaviour::blinkObjects)
        .Action("StartBlink", &BlinkUIBehaviour::StartBlink)
        .Action("StopBlink", &BlinkUIBehaviour::StopBlink)
        .Action("UpdateState", &BlinkUIBehaviour::UpdateState)
        .Action("DisableBehaviour", &BlinkUIBehaviour::DisableBehaviour)
        .Action("TryEnableBehaviour", &BlinkUIBehaviour::TryEnableBehaviour);
}

void BlinkUIBehaviour::StartBlink() {
    onBlink = true;
    UpdateState();
}

void BlinkUIBehaviour::StopBlink() {
    onBlink = false;
    UpdateState();
}

void BlinkUIBehaviour::ShowBlink(bool isShown) const {
    // The animator and single entries of the list may be unset, and are then skipped.
    if (animator) animator->SetEnabled(isShown);
    for (const auto& object : blinkObjects) {
        if (object) object->SetActive(isShown);
    }
}

}  // namespace Kelmor
