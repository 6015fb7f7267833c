#pragma once

#include "kelmor/cutscene/entry/CutsceneRigEntry.h"

namespace Engine {
class Canvas;
}

namespace Orvex {
class ComponentReferenceSO;
}

namespace Kelmor {

/// A rig's cutscene in the world, between two canvases of its own. The game's interface would be drawn over it, and so
/// is hidden until the cutscene has been unloaded.
class CutsceneRigAnimation : public CutsceneRigEntry {
public:
    static void Describe(Engine::Type<CutsceneRigAnimation>& type);

    Engine::Callback<> OnUnloadCutscene() override;

private:
    void OnPlayCutscene() override;
    Engine::Rig& Skeleton() const override;

    Engine::Ref<Engine::Canvas> backAnimationCanvas;
    Engine::Ref<Engine::Canvas> frontAnimationCanvas;
    Engine::Ref<Engine::Rig> skeletonAnimation;
    Engine::Ref<Orvex::ComponentReferenceSO> canvasUIReferenceSO;
};

}  // namespace Kelmor
