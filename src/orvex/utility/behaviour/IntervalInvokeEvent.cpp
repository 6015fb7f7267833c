/*
 * Plays a list of timed events as one coroutine. StartIntervalEvent() starts Play() when no run is
 * under way; Play() takes its order from NewQueue() and spends its timed pauses in WaitOn(), which
 * advances the given timer by the frame time. The handle intervalRoutine ties this together:
 * IsRunning() reads it and OnDisabled() stops it.
 */
#include "orvex/utility/behaviour/IntervalInvokeEvent.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/ExtensionMethods.h"

namespace Orvex {

namespace {

/// Counts the frame that it starts in, and ends in the frame after the timer has.
Engine::Routine WaitOn(Timer& timer, Engine::Callback<> onFinish = {}) {
    // The timer is held by reference across frames, so it must outlive the wait. Play() passes
    // only members of the component and of its events.
    timer.Start({}, onFinish);
    while (timer.IsRunning()) {
        timer.Update(Engine::Time::Delta());
        co_await Engine::Wait::NextFrame();
    }
}

}  // namespace

ENGINE_REGISTER(IntervalInvokeEvent);

void IntervalInvokeEvent::Describe(Engine::Type<IntervalInvokeEvent>& type) {
    type.Field("runOnEnable", &IntervalInvokeEvent::runOnEnable)
        .Field("randomOrder", &IntervalInvokeEvent::randomOrder)
        .Field("loop", &IntervalInvokeEvent::loop)
        .Field("delayStartTimer", &IntervalInvokeEvent::delayStartTimer)
        .Field("intervalTimer", &IntervalInvokeEvent::intervalTimer)
        .Field("delayLoopTimer", &IntervalInvokeEvent::delayLoopTimer)
        .Field("intervalEvents", &IntervalInvokeEvent::intervalEvents)
        .Field("onFinishLoop", &IntervalInvokeEvent::onFinishLoop)
        .Action("StartIntervalEvent", &IntervalInvokeEvent::StartIntervalEvent);
}

void IntervalInvokeEvent::IntervalEvent::Describe(Engine::Type<IntervalEvent>& type) {
    type.Field("invokeTime", &IntervalEvent::invokeTime)
        .Field("onStartInvoke", &IntervalEvent::onStartInvoke)
        .Field("onFinishInvoke", &IntervalEvent::onFinishInvoke);
}

void IntervalInvokeEvent::StartIntervalEvent() {
    if (!IsRunning()) intervalRoutine = StartRoutine(Play());
}

void IntervalInvokeEvent::OnEnabled() {
    if (runOnEnable) StartIntervalEvent();
}

// With each timer at its default 1, the first event begins at about 1 and finishes at 2, and the
// second begins at 3.
Engine::Routine IntervalInvokeEvent::Play() {
    // These are pointers into intervalEvents, so that list must not grow or shrink during a run.
    std::vector<IntervalEvent*> queue = NewQueue();
    co_await WaitOn(delayStartTimer);
    while (!queue.empty()) {
        for (IntervalEvent* event : queue) {
            event->onStartInvoke.Invoke();
            co_await WaitOn(event->invokeTime, {this, [event] { event->onFinishInvoke.Invoke(); }});
            co_await WaitOn(intervalTimer);
        }
        // Without loop the run breaks off here, so onFinishLoop is invoked only when another round
        // follows. Each round builds a new queue, which gives random order a fresh shuffle.
        if (!loop) break;
        queue = NewQueue();
        onFinishLoop.Invoke();
        co_await WaitOn(delayLoopTimer);
    }
    // The routine still counts as running for one more frame, so a start requested meanwhile is
    // ignored.
    co_await Engine::Wait::NextFrame();
}

std::vector<IntervalInvokeEvent::IntervalEvent*> IntervalInvokeEvent::NewQueue() {
    std::vector<IntervalEvent*> queue;
    queue.reserve(intervalEvents.size());
    for (IntervalEvent& event : intervalEvents) queue.push_back(&event);
    if (randomOrder) ExtensionMethods::Shuffle(queue);
    return queue;
}

}  // namespace Orvex
