#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class Animator;
class Button;
class Rig;
}  // namespace Engine

namespace Kelmor {

class CutsceneBookFlipPage;

/// A book whose pages are turned one by one. The page in view lies on top, and the next is put under it for the turn.
class CutsceneBookFlip : public CutsceneBaseEntry {
public:
    static void Describe(Engine::Type<CutsceneBookFlip>& type);

    void ForceFinishCutscene() override { CloseCutscene(); }
    void CheckCutscene(const CutsceneSO& cutscene, Engine::Findings& findings) const override;
    void ProceedToNext() { proceedToNext = true; }

private:
    void OnStarted() override;
    void OnPlayCutscene() override;

    Engine::Routine ReadBook();
    Engine::Routine TurnTo(int index);
    Engine::Routine WaitToContinue();
    void ShowPage(int index, Engine::Object& parent);
    void Flip();
    void ShowContinue(bool shows);

    bool autoClose = false;  // The last page does not wait for the player.
    bool autoContinue = false;
    float autoContinueDelay = 0.5f;  // seconds
    bool useExtraFadeIn = false;
    std::string flipAnimationName;
    std::string fadeInTrigger;
    std::string flipTrigger;
    bool extraFlipPageOnEnd = true;
    float extraFlipPageDelay = 0;  // seconds

    Engine::Ref<Engine::Rig> skeletonGraphic;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Object> continueIndicator;
    Engine::Ref<Engine::Object> topPageTransform;
    Engine::Ref<Engine::Object> bottomPageTransform;
    std::vector<Engine::Ref<CutsceneBookFlipPage>> pageList;

    Engine::WiredEvent onStartCutscene;
    Engine::WiredEvent onFinishCutscene;
    Engine::WiredEvent onStartFlipPage;
    Engine::WiredEvent onFinishFlipPage;

    bool proceedToNext = false;
};

}  // namespace Kelmor
