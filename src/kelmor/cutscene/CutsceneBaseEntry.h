#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
class Typewriter;
}  // namespace Engine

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

    /// For the content check: reports what `cutscene` lacks to be shown by this entry.
    virtual void CheckCutscene(const CutsceneSO& /*cutscene*/, Engine::Findings& /*findings*/) const {}

protected:
    virtual void OnPlayCutscene() = 0;
    /// Throws for a page that it does not have.
    const CutsceneData& GetCutsceneData(int index) const;
    int PageCount() const;
    /// Types it, if there is a typewriter and anything to type.
    static void ShowText(Engine::Text& label, const Engine::Ref<Engine::Typewriter>& typewriter, std::string_view text);

    // These two do nothing without a manager.
    void CloseCutscene() const;
    void SetActiveCloseButton(bool isActive) const;

    /// Keeps a phone's screen from sleeping through a cutscene that needs no touch, at most until the entry goes.
    void KeepScreenAwake(bool keeps);
    void OnDestroyed() override { KeepScreenAwake(false); }

    Engine::Ref<const CutsceneSO> cutsceneSO;
    Engine::Ref<CutsceneManager> cutsceneManager;

private:
    bool keepsScreenAwake = false;
};

}  // namespace Kelmor
