/*
 * Runs the cycle of animation, pause and next animation, while derived classes choose what to play
 * and how long to pause. StartAnimation raises isPlaying, Complete starts the pause, and Pause
 * lowers the flag before it calls PlayNext. Disabling the component breaks the cycle, and enabling
 * it can begin it anew with PlayFirst.
 */
#include "orvex/rig/RigAnimationPlayer.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigAnimation.h"
#include "orvex/rig/RigAnimationChoice.h"

namespace Orvex {

void RigAnimationPlayer::Describe(Engine::Type<RigAnimationPlayer>& type) {
    type.Required("skeletonAnimation", &RigAnimationPlayer::skeletonAnimation)
        .Field("playOnEnable", &RigAnimationPlayer::playOnEnable)
        .Action("StartAnimation", &RigAnimationPlayer::StartAnimation);
}

void RigAnimationPlayer::StartAnimation(std::string_view state) {
    if (std::exchange(isPlaying, true)) return;
    Engine::Rig& rig = *skeletonAnimation;
    // A loop that is already running is left alone and only its completion is hooked, so
    // OnAnimationStarted is not called.
    if (IsCurrentRigAnimation(rig, state) && rig.IsLooping())
        return rig.SetOnComplete({this, &RigAnimationPlayer::Complete});

    rig.Reinitialize();
    if (const Engine::RigAnimation* animation = ChooseRigAnimation(rig, state)) {
        rig.Play(animation->Name(), Loops(), {this, &RigAnimationPlayer::Complete});
        OnAnimationStarted();
    }
}

void RigAnimationPlayer::OnEnabled() {
    if (playOnEnable) PlayFirst();
}

void RigAnimationPlayer::OnDisabled() {
    waitRoutine.Stop();
    // Lets PlayFirst start an animation on the next enable, and makes Complete ignore a late
    // completion.
    isPlaying = false;
}

void RigAnimationPlayer::CancelPause() {
    // Outside a pause this does nothing, so a running animation is not cut off.
    if (!waitRoutine) return;
    waitRoutine.Stop();
    isPlaying = false;
}

void RigAnimationPlayer::Complete() {
    if (!isPlaying) return;
    OnAnimationCompleted();
    // A short loop completes again during the pause.
    if (isPlaying && !waitRoutine) waitRoutine = StartRoutine(Pause(DrawPause()));
}

Engine::Routine RigAnimationPlayer::Pause(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // Must come before PlayNext, or a StartAnimation made from there would be ignored.
    isPlaying = false;
    PlayNext();
}

}  // namespace Orvex
