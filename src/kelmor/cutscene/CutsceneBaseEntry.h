#pragma once

#include "engine/scene/Component.h"

namespace Kelmor {

class CutsceneManager;
class CutsceneSO;
struct CutsceneData;

/// The top of a cutscene's template, which shows it. Behind a conversation it plays without a manager.
class CutsceneBaseEntry : public Engine::Component {
public:
    void PlayCutscene(Engine::Ref<CutsceneManager> manager, const CutsceneSO& cutscene);

    /// Ends it at once, for a skip.
    virtual void ForceFinishCutscene() = 0;
    /// What to do once the cutscene's scene has been unloaded. The entry is gone by then, so it must not be needed.
    virtual Engine::Callback<> OnUnloadCutscene() { return nullptr; }
    /// Takes its main picture or text to the alpha `target`. An entry without one is done at once.
    virtual void DoFade(float /*target*/, float /*duration*/, Engine::Callback<> onComplete) { onComplete(); }
    virtual void PauseCutscene() {}
    virtual void ResumeCutscene() {}

protected:
    virtual void OnPlayCutscene() = 0;
    /// Throws for a page that it does not have.
    const CutsceneData& GetCutsceneData(int index) const;

    Engine::Ref<const CutsceneSO> cutsceneSO;
    Engine::Ref<CutsceneManager> cutsceneManager;
};

}  // namespace Kelmor
