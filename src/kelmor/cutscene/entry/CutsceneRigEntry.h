#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Engine {
class Button;
class Rig;
class RigAnimation;
}  // namespace Engine

namespace Kelmor {

/// One step of a rig's cutscene. Content may write just the animation's name.
struct CutsceneRig {
    static void Describe(Engine::Type<CutsceneRig>& type);

    std::string animationName;
    Engine::WiredEvent OnPlayAnimation;
};

/// A rig that plays its animations in order, each after a press or a pause. It is the same in the world and on a
/// canvas.
class CutsceneRigEntry : public CutsceneBaseEntry {
public:
    static void Describe(Engine::Type<CutsceneRigEntry>& type);

    void ForceFinishCutscene() override;

    void StartAnimation(const CutsceneRig& step);
    /// Its end counts as the end of a step.
    void StartAnimation(std::string_view animationName);

protected:
    void OnCreated() override;
    void OnPlayCutscene() override;

    virtual Engine::Rig& Skeleton() const = 0;
    /// What plays in place of an animation that the rig lacks. With none, any other does.
    virtual const Engine::RigAnimation* Substitute() const { return nullptr; }

private:
    bool IsPastLastStep() const;
    void Proceed();
    void FinishStep();

    bool autoClose = false;
    bool autoContinue = false;
    float autoContinueDelay = 0.5f;  // seconds
    Engine::Ref<Engine::Button> continueButton;
    std::vector<CutsceneRig> animationSequences;
    Engine::WiredEvent onPlayAnimationSequences;
    Engine::WiredEvent onWaitNextAnimationSequences;
    Engine::WiredEvent onFinishAnimationSequences;

    int animationStateIndex = 0;  // How many steps have played to their end.
    Engine::RoutineHandle autoContinueRoutine;
};

}  // namespace Kelmor
