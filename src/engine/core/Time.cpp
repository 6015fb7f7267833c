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
    Service<Clock>().scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float seconds) {
    Clock& clock = Service<Clock>();
    clock.unscaledDelta = std::clamp(seconds, 0.0f, MAX_DELTA);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledElapsed += clock.unscaledDelta;
    clock.elapsed += clock.delta;
    ++clock.frame;
}

}  // namespace Engine
