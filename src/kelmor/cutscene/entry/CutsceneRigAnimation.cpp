/*
 * Plays a rig's steps in the world: hands the main camera to the two canvases, hides the game's
 * interface and then lets `CutsceneRigEntry` run the steps on `skeletonAnimation`. The interface
 * comes back through the callback that `OnUnloadCutscene` returns, not when the cutscene closes.
 */
#include "kelmor/cutscene/entry/CutsceneRigAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/rig/Rig.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {
namespace {

// Alpha and raycasts change together, so that an interface out of sight takes no presses. Does
// nothing when the reference yields no group.
void ShowInterface(Orvex::ComponentReferenceSO& reference, bool shows) {
    if (auto* group = reference.GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(shows ? 1 : 0);
        group->SetBlocksRaycasts(shows);
    }
}

}  // namespace

ENGINE_REGISTER(CutsceneRigAnimation);

void CutsceneRigAnimation::Describe(Engine::Type<CutsceneRigAnimation>& type) {
    using Self = CutsceneRigAnimation;
    type.Base<CutsceneRigEntry>()
        .Required("backAnimationCanvas", &Self::backAnimationCanvas)
        .Required("frontAnimationCanvas", &Self::frontAnimationCanvas)
        .Required("skeletonAnimation", &Self::skeletonAnimation)
        .Required("canvasUIReferenceSO", &Self::canvasUIReferenceSO);
}

void CutsceneRigAnimation::OnPlayCutscene() {
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        backAnimationCanvas->SetCamera(camera);
        frontAnimationCanvas->SetCamera(camera);
    }
    // Behind a conversation it is part of that interface, and no unloading would bring it back.
    if (cutsceneManager) ShowInterface(*canvasUIReferenceSO, false);
    CutsceneRigEntry::OnPlayCutscene();
}

Engine::Callback<> CutsceneRigAnimation::OnUnloadCutscene() {
    // Holds the reference and not `this`, so that it can still run once this entry is gone.
    return [reference = canvasUIReferenceSO] { ShowInterface(*reference, true); };
}

Engine::Rig& CutsceneRigAnimation::Skeleton() const {
    return *skeletonAnimation;
}

}  // namespace Kelmor
