/*
 * Takes a tween through its rounds. Advance adds frame time to `elapsed` and passes the sum to
 * Seek, which shows moments through the subclass until the time falls inside a round or the last
 * round ends. A sequence seeks and rewinds its steps directly.
 */
#include "engine/tween/Playback.h"

#include <algorithm>

namespace Engine {

double Playback::Duration() const {
    const double length = RoundDuration();
    if (length == 0) return 0;
    return rounds == Tween::FOREVER ? END : length * rounds;
}

void Playback::Advance(float seconds) {
    // While time stands still nothing begins, except what takes no time.
    if (seconds > 0 || Duration() == 0) Seek(elapsed += seconds, TweenCallbacks::Run);
}

void Playback::Seek(double time, TweenCallbacks callbacks) {
    if (!IsActive()) return;
    if (!std::exchange(started, true) && callbacks == TweenCallbacks::Run) onStart();

    const double length = RoundDuration();
    while (IsActive()) {
        // An endless step makes `length` infinite, and zero times infinity is not a number.
        const double timeInRound = round == 0 ? time : time - round * length;
        // With three rounds of length 2, time 5 ends two and shows 1 in the third. The tolerance
        // can end a round early, which leaves the next a tiny negative time.
        if (timeInRound < length - TOLERANCE) return Show(std::max(timeInRound, 0.0), callbacks);

        Show(END, callbacks);
        if (!IsActive()) return;
        if (IsLastRound(time)) {
            // Set before the callback, so that completing the tween from there does nothing.
            finished = true;
            if (callbacks == TweenCallbacks::Run) onComplete();
            return;
        }
        ++round;
        RewindRound();
    }
}

bool Playback::IsLastRound(double time) const {
    // Rounds without length use up no time, so an endless loop of them would never return.
    if (RoundDuration() == 0) return true;
    return rounds == Tween::FOREVER ? time == END : round + 1 >= rounds;
}

void Playback::Rewind() {
    if (!started || killed) return;
    started = finished = false;
    round = 0;
    RewindRound();
}

void Playback::Kill() {
    killed = true;
}

ProgressPlayback::ProgressPlayback(float seconds, Callback<float> apply)
    : seconds(seconds > 0 ? seconds : 0), apply(std::move(apply)) {
    target = this->apply.Owner();
}

void ProgressPlayback::Show(double time, TweenCallbacks) {
    // Once for each moment, or a callback that completes its own tween would never return.
    if (std::exchange(shownTime, time) == time) return;
    apply(time == END ? 1 : Eased(ease, static_cast<float>(time / seconds)));
}

void ProgressPlayback::RewindRound() {
    // Seek shows no negative time, so the next round's first moment counts as new.
    shownTime = -1;
    apply(0);
}

}  // namespace Engine
