/*
 * Runs a list of rig animations as steps. `Proceed` starts the step at `animationStateIndex`, the
 * rig calls `FinishStep` at the animation's end, and that moves the index on and waits for a press
 * or for the timer. After the last step it either closes or offers the close button, and a further
 * `Proceed` closes too.
 */
#include "kelmor/cutscene/entry/CutsceneRigEntry.h"

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/rig/RigAnimationChoice.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

using Self = CutsceneRigEntry;

}  // namespace

void CutsceneRig::Describe(Engine::Type<CutsceneRig>& type) {
    type.Required("animationName", &CutsceneRig::animationName)
        .Field("OnPlayAnimation", &CutsceneRig::OnPlayAnimation)
        .ShortForm(&CutsceneRig::animationName);
}

void CutsceneRigEntry::Describe(Engine::Type<Self>& type) {
    type.Field("autoClose", &Self::autoClose)
        .Field("autoContinue", &Self::autoContinue)
        .Field("autoContinueDelay", &Self::autoContinueDelay)
        .Field("continueButton", &Self::continueButton)
        .Required("animationSequences", &Self::animationSequences)
        .Field("onPlayAnimationSequences", &Self::onPlayAnimationSequences)
        .Field("onWaitNextAnimationSequences", &Self::onWaitNextAnimationSequences)
        .Field("onFinishAnimationSequences", &Self::onFinishAnimationSequences)
        .Action("StartAnimation", [](Self& self, std::string_view name) { self.StartAnimation(name); });
}

void CutsceneRigEntry::OnCreated() {
    if (continueButton) continueButton->onClick.AddListener({this, &Self::Proceed});
}

void CutsceneRigEntry::OnPlayCutscene() {
    SetActiveCloseButton(false);
    animationStateIndex = 0;
    Proceed();
}

void CutsceneRigEntry::ForceFinishCutscene() {
    // Freezes the rig in its present pose while the cutscene closes.
    Skeleton().SetTimeScale(0);
    CloseCutscene();
}

bool CutsceneRigEntry::IsPastLastStep() const {
    // With two steps, the index is 1 after the first and 2 after the second, and 2 is past the
    // last.
    return animationStateIndex >= std::ssize(animationSequences);
}

void CutsceneRigEntry::Proceed() {
    // An empty list ends here on the first call.
    if (IsPastLastStep()) return CloseCutscene();
    // The index moves on in `FinishStep` alone, so a press while an animation runs starts the same
    // step over.
    StartAnimation(animationSequences[animationStateIndex]);
}

void CutsceneRigEntry::StartAnimation(const CutsceneRig& step) {
    // A press may come before the pause is over. The timer, if left running, would then call
    // `Proceed` again and restart the new step midway.
    autoContinueRoutine.Stop();
    onPlayAnimationSequences.Invoke();
    StartAnimation(step.animationName);
    step.OnPlayAnimation.Invoke();
}

void CutsceneRigEntry::StartAnimation(std::string_view animationName) {
    Engine::Rig& skeleton = Skeleton();
    skeleton.Reinitialize();
    if (!skeleton.Definition()) Orvex::DebugManager::LogError("The cutscene's rig has no definition.", this);
    if (const auto* animation = Orvex::ChooseRigAnimation(skeleton, animationName, Substitute())) {
        skeleton.Play(animation->Name(), false, {this, &Self::FinishStep});
    } else {
        FinishStep();  // Or the player could never leave.
    }
}

void CutsceneRigEntry::FinishStep() {
    ++animationStateIndex;
    if (IsPastLastStep()) {
        onFinishAnimationSequences.Invoke();
        SetActiveCloseButton(!autoClose);
        if (autoClose) CloseCutscene();
        return;
    }
    onWaitNextAnimationSequences.Invoke();
    if (autoContinue)
        autoContinueRoutine = StartRoutine(Orvex::Utils::WaitRoutine(autoContinueDelay, {this, &Self::Proceed}));
}

}  // namespace Kelmor
