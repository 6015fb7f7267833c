/*
 * Plays one step of an authored sequence and remembers its index. PlayNext counts on from that
 * index and DrawPause reads the pause of the same step, so both depend on PlayStep having set it.
 */
#include "orvex/rig/RigSequenceAnimationPlayer.h"

#include "engine/reflect/Type.h"

namespace Orvex {

void RigSequenceAnimationPlayer::Sequence::Describe(Engine::Type<Sequence>& type) {
    type.Required("animation", &Sequence::animation)
        .Field("waitTimeRangeToNext", &Sequence::waitTimeRangeToNext)
        .Field("onPlayAnimation", &Sequence::onPlayAnimation)
        .ShortForm(&Sequence::animation);
}

ENGINE_REGISTER(RigSequenceAnimationPlayer);

void RigSequenceAnimationPlayer::Describe(Engine::Type<RigSequenceAnimationPlayer>& type) {
    type.Base<RigAnimationPlayer>()
        .Required("sequenceList", &RigSequenceAnimationPlayer::sequenceList)
        .Action("PlaySequenceAnimation", &RigSequenceAnimationPlayer::PlaySequenceAnimation);
}

// The index must lie within the list, or CurrentSequence throws. It is stored before the step is
// read, since both lines below go through it, and the step's event fires before its animation
// starts. Three steps run as 0, 1, 2 and then 0 again.
void RigSequenceAnimationPlayer::PlayStep(size_t index) {
    CancelPause();
    sequenceIndex = index;
    CurrentSequence().onPlayAnimation.Invoke();
    StartAnimation(CurrentSequence().animation);
}

}  // namespace Orvex
