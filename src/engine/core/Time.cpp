/*
 * Holds the clock that the static readers report from; BeginFrame moves it on once, and the values
 * then stand until its next call.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace Engine {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0, unscaledDelta = 0;
    double elapsed = 0, unscaledElapsed = 0;
    std::int64_t frame = 0;
};

}  // namespace

float Time::Delta() {
    return Service<Clock>().delta;
}

float Time::UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

double Time::Elapsed() {
    return Service<Clock>().elapsed;
}

double Time::UnscaledElapsed() {
    return Service<Clock>().unscaledElapsed;
}

std::int64_t Time::Frame() {
    return Service<Clock>().frame;
}

float Time::Scale() {
    return Service<Clock>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so scaled time cannot run backwards.
    Service<Clock>().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(double seconds) {
    Clock& clock = Service<Clock>();
    // A frame of one second counts as a third of a second, and a negative one as none.
    const double step = std::clamp(seconds, 0.0, static_cast<double>(MAX_DELTA));
    clock.unscaledDelta = static_cast<float>(step);
    clock.delta = clock.unscaledDelta * clock.scale;
    // The sums take the step unrounded, as rounding each frame to a float would make them drift.
    clock.unscaledElapsed += step;
    clock.elapsed += step * clock.scale;
    // Counts at scale 0 too, so waits that compare frame numbers still move on during a pause.
    ++clock.frame;
}

}  // namespace Engine
