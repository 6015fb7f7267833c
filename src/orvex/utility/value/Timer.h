#pragma once

#include "engine/core/Callback.h"

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

/// A countdown that moves only when its owner updates it. Content gives just the duration.
class Timer {
public:
    static void Describe(Engine::Type<Timer>& type);

    Timer() = default;
    explicit Timer(float duration) : duration(duration) {}

    /// From 0, also when it is running. `onUpdate` gets the time so far.
    void Start(Engine::Callback<float> onUpdate = {}, Engine::Callback<> onFinish = {});
    /// Calls nothing.
    void Stop();
    /// The timer stops after `onFinish` has returned, so a `Start` made inside it is undone.
    void Update(float deltaTime);

    bool IsRunning() const { return isRunning; }
    /// Seconds since the start; 0 while it is stopped.
    float Time() const { return time; }

    float duration = 0;  // seconds

private:
    bool isRunning = false;
    float time = 0;
    Engine::Callback<float> onUpdate;
    Engine::Callback<> onFinish;
};

}  // namespace Orvex
