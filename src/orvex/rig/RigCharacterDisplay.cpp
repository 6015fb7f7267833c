/*
 * Shows a character on a rig with a looping animation, and can hold it frozen. Setup gives the rig
 * its definition and starting animation from code; otherwise OnEnabled can take the definition
 * from skeletonDataAsset. A freeze asked for early waits in isFreeze until SetRigPose has let the
 * rig run to the end of a frame. All access to the rig goes through Graphic.
 */
#include "orvex/rig/RigCharacterDisplay.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "engine/rig/RigDefinition.h"
#include "orvex/rig/RigAnimationChoice.h"

namespace Orvex {

ENGINE_REGISTER(RigCharacterDisplay);

void RigCharacterDisplay::Describe(Engine::Type<RigCharacterDisplay>& type) {
    type.Field("skeletonGraphic", &RigCharacterDisplay::skeletonGraphic)
        .Field("skeletonDataAsset", &RigCharacterDisplay::skeletonDataAsset)
        .Field("startingAnimation", &RigCharacterDisplay::startingAnimation)
        .Field("isAutoPlay", &RigCharacterDisplay::isAutoPlay)
        .Action("StartAnimation", [](RigCharacterDisplay& display) { display.StartAnimation(); })
        .Action("StartAnimation",
                [](RigCharacterDisplay& display, std::string_view state) { display.StartAnimation(state); })
        .Action("FreezeCharacter", &RigCharacterDisplay::FreezeCharacter)
        .Action("SetColor", &RigCharacterDisplay::SetColor);
}

void RigCharacterDisplay::Setup(const Engine::RigDefinition* dataAsset, std::string startAnimation) {
    Graphic().SetDefinition(dataAsset);
    startingAnimation = std::move(startAnimation);
    hasSetup = true;
    // Makes the next OnEnabled run SetRigPose again for the new definition.
    hasSetPose = false;
}

void RigCharacterDisplay::StartAnimation(std::string_view state) {
    Engine::Rig& rig = Graphic();
    if (IsCurrentRigAnimation(rig, state) && rig.IsLooping()) return;
    // Read before the rig is re-initialised, to serve as the substitute. If "wave" is asked for
    // during "idle" and does not exist, "idle" starts over; with nothing current, a random one is
    // picked.
    const Engine::RigAnimation* previous = rig.CurrentAnimation();
    rig.Reinitialize();
    if (const Engine::RigAnimation* animation = ChooseRigAnimation(rig, state, previous))
        rig.Play(animation->Name(), true);
}

void RigCharacterDisplay::FreezeCharacter(bool freeze) {
    isFreeze = freeze;
    // Before the pose is set, only the wish is stored, and SetRigPose applies it later.
    if (hasSetPose) Graphic().SetFrozen(isFreeze);
}

void RigCharacterDisplay::SetColor(Engine::Color color) {
    Graphic().SetColor(color);
}

void RigCharacterDisplay::OnEnabled() {
    if (!hasSetPose) StartRoutine(SetRigPose());
    if (!isAutoPlay) return;
    // The asset is a last resort: it replaces neither what Setup gave nor a definition that the
    // rig already has.
    if (!hasSetup && skeletonDataAsset && !Graphic().Definition()) Graphic().SetDefinition(skeletonDataAsset.Get());
    StartAnimation();
}

Engine::Rig& RigCharacterDisplay::Graphic() {
    // Looked up on first use, so Setup and the other public methods need not wait for OnEnabled.
    // Without the field set, a rig must sit beside this component.
    if (!skeletonGraphic) skeletonGraphic = GetComponent<Engine::Rig>();
    return *skeletonGraphic;
}

Engine::Routine RigCharacterDisplay::SetRigPose() {
    Graphic().SetFrozen(false);
    co_await Engine::Wait::EndOfFrame();
    // Must be set before the call below, since FreezeCharacter leaves the rig alone while this is
    // false.
    hasSetPose = true;
    FreezeCharacter(isFreeze);
}

}  // namespace Orvex
