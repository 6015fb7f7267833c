#pragma once

#include "kelmor/cutscene/entry/CutsceneRigEntry.h"

namespace Kelmor {

/// A rig's cutscene on the cutscene scene's canvas.
class CutsceneRigUI : public CutsceneRigEntry {
public:
    static void Describe(Engine::Type<CutsceneRigUI>& type);

private:
    Engine::Rig& Skeleton() const override;
    const Engine::RigAnimation* Substitute() const override;

    Engine::Ref<Engine::Rig> skeletonGraphic;
};

}  // namespace Kelmor
