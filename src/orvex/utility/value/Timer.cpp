/*
 * Counts up from zero towards a duration, reporting each step to one callback and the end to
 * another.
 */
#include "orvex/utility/value/Timer.h"

#include "engine/reflect/Type.h"

namespace Orvex {

void Timer::Describe(Engine::Type<Timer>& type) {
    type.Field("duration", &Timer::duration).ShortForm(&Timer::duration);
}

void Timer::Start(Engine::Callback<float> onUpdate, Engine::Callback<> onFinish) {
    this->onUpdate = std::move(onUpdate);
    this->onFinish = std::move(onFinish);
    isRunning = true;
    time = 0;
}

void Timer::Stop() {
    isRunning = false;
    time = 0;
}

void Timer::Update(float deltaTime) {
    if (!isRunning) return;
    time += deltaTime;
    // Comes before the duration check, so the last step is reported too and may overshoot: steps
    // of 0.4 against a duration of 1 end at 1.2. A `Stop` made in here sets the time to 0, so a
    // positive duration is not reached and `onFinish` is not called.
    onUpdate(time);
    if (time < duration) return;
    onFinish();
    Stop();
}

}  // namespace Orvex
