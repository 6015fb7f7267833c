/*
 * Plays owned steps on one shared time. Adding a step takes it out of the runner, so that it is
 * not advanced twice; from then on Show seeks it to the sequence's time less its own start. The
 * round lasts until the latest end among the steps.
 */
#include "engine/tween/SequencePlayback.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

void SequencePlayback::Append(const Playback* step) {
    // After a step of 2 seconds with one of 3 joined to it, the next starts at 3.
    lastAppendedStart = RoundDuration();
    Insert(lastAppendedStart, step);
}

void SequencePlayback::Join(const Playback* step) {
    Insert(lastAppendedStart, step);
}

void SequencePlayback::Insert(double start, const Playback* step) {
    if (!step || step == this || !IsActive()) return;
    if (std::unique_ptr<Playback> taken = Service<TweenRunner>().Release(*step)) {
        // The upper bound puts a step behind those with the same start.
        steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, std::move(taken)});
    }
}

void SequencePlayback::Kill() {
    Playback::Kill();
    for (const Step& step : steps) step.playback->Kill();
}

void SequencePlayback::SetEase(Ease ease) {
    for (const Step& step : steps) step.playback->SetEase(ease);
}

double SequencePlayback::RoundDuration() const {
    double end = 0;
    for (const Step& step : steps) end = std::max(end, step.start + step.playback->Duration());
    return end;
}

void SequencePlayback::Show(double time, TweenCallbacks callbacks) {
    for (size_t i = 0; i < steps.size() && steps[i].start <= time + TOLERANCE && IsActive(); ++i) {
        // A step appended after an endless one starts at infinity, and infinity less infinity is
        // not a number, so END is passed on as it is.
        steps[i].playback->Seek(time == END ? END : time - steps[i].start, callbacks);
    }
}

void SequencePlayback::RewindRound() {
    // Last first, so that a value which several steps change ends up as the first of them found it.
    for (size_t i = steps.size(); i-- > 0;) steps[i].playback->Rewind();
}

}  // namespace Engine
