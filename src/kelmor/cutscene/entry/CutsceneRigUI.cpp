/*
 * Gives the shared steps a rig on the canvas, and offers the animation that it is in to play in
 * place of one that it lacks.
 */
#include "kelmor/cutscene/entry/CutsceneRigUI.h"

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"

namespace Kelmor {

ENGINE_REGISTER(CutsceneRigUI);

void CutsceneRigUI::Describe(Engine::Type<CutsceneRigUI>& type) {
    type.Base<CutsceneRigEntry>().Required("skeletonGraphic", &CutsceneRigUI::skeletonGraphic);
}

Engine::Rig& CutsceneRigUI::Skeleton() const {
    return *skeletonGraphic;
}

const Engine::RigAnimation* CutsceneRigUI::Substitute() const {
    return skeletonGraphic->CurrentAnimation();
}

}  // namespace Kelmor
