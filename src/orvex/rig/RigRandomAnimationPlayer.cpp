/*
 * Starts a random animation from the list, for the player's own turns as well as for calls from
 * outside through the action.
 */
#include "orvex/rig/RigRandomAnimationPlayer.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(RigRandomAnimationPlayer);

void RigRandomAnimationPlayer::Describe(Engine::Type<RigRandomAnimationPlayer>& type) {
    type.Base<RigAnimationPlayer>()
        .Required("animationList", &RigRandomAnimationPlayer::animationList)
        .Field("loop", &RigRandomAnimationPlayer::loop)
        .Field("delayRange", &RigRandomAnimationPlayer::delayRange)
        .Field("onPlayAnimation", &RigRandomAnimationPlayer::onPlayAnimation)
        .Field("onFinishAnimation", &RigRandomAnimationPlayer::onFinishAnimation)
        .Action("PlayRandomAnimation", &RigRandomAnimationPlayer::PlayRandomAnimation);
}

// A call may come in the middle of a pause, so the pause is cancelled first; otherwise its end
// could start another animation over this one. The last pick is not remembered here, so the same
// animation may come twice in a row.
void RigRandomAnimationPlayer::PlayRandomAnimation() {
    CancelPause();
    StartAnimation(Engine::Random().Pick(animationList));
}

}  // namespace Orvex
