/*
 * Forwards the calls on a handle to the playback behind it, and does nothing when there is none.
 * Settings return the handle itself, so calls can be chained. The sequence calls hand the step's
 * playback to the SequencePlayback, which takes it from the runner; the step's own handle still
 * points to it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Playback.h"
#include "engine/tween/SequencePlayback.h"
#include "engine/tween/Tweens.h"

namespace Engine {

Tween Tween::SetEase(Ease ease) const {
    if (playback) playback->SetEase(ease);
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (playback) playback->unscaled = unscaled;
    return *this;
}

Tween Tween::Loop(int rounds) const {
    // Zero and negative counts other than FOREVER play one round.
    if (playback) playback->rounds = rounds == FOREVER ? FOREVER : std::max(rounds, 1);
    return *this;
}

Tween Tween::SetTarget(const Tracked& target) const {
    // Replaces the target that a progress tween took from its callback's owner.
    if (playback) playback->target = &target;
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
    if (playback) playback->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (playback) playback->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return playback && playback->IsActive();
}

float Tween::Duration() const {
    // An endless loop with any length gives infinity.
    return playback ? static_cast<float>(playback->Duration()) : 0;
}

void Tween::Kill() const {
    if (playback) playback->Kill();
}

void Tween::Complete(TweenCallbacks callbacks) const {
    if (playback) playback->Seek(Playback::END, callbacks);
}

Sequence Sequence::Append(const Tween& step) const {
    // The cast gives null for an empty handle and for a playback that is not a sequence.
    if (auto* sequence = dynamic_cast<SequencePlayback*>(playback.Get())) sequence->Append(step.playback.Get());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Tweens::Interval(seconds));
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // `After` starts a tween in the runner. With no sequence to take it over, it would run the
    // callback on its own, so an empty handle makes none.
    return playback ? Append(Tweens::After(0, std::move(callback))) : *this;
}

Sequence Sequence::Join(const Tween& step) const {
    if (auto* sequence = dynamic_cast<SequencePlayback*>(playback.Get())) sequence->Join(step.playback.Get());
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& step) const {
    if (auto* sequence = dynamic_cast<SequencePlayback*>(playback.Get())) {
        sequence->Insert(seconds, step.playback.Get());
    }
    return *this;
}

}  // namespace Engine
