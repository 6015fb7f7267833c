#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/utility/value/Timer.h"

namespace Orvex {

/// A timed playlist of wired events, such as the sounds of the street. Disabling it stops it.
class IntervalInvokeEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<IntervalInvokeEvent>& type);

    /// From the beginning. Ignored while it runs.
    void StartIntervalEvent();
    bool IsRunning() const { return intervalRoutine.IsRunning(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override { intervalRoutine.Stop(); }

private:
    struct IntervalEvent {
        static void Describe(Engine::Type<IntervalEvent>& type);

        Timer invokeTime{1};  // How long it lasts.
        Engine::WiredEvent onStartInvoke;
        Engine::WiredEvent onFinishInvoke;
    };

    Engine::Routine Play();
    std::vector<IntervalEvent*> NewQueue();

    bool runOnEnable = true;
    bool randomOrder = false;
    bool loop = true;
    Timer delayStartTimer{1};  // Before the first event.
    Timer intervalTimer{1};    // After each event.
    Timer delayLoopTimer{1};   // Before each repetition, on top of the interval.
    std::vector<IntervalEvent> intervalEvents;
    Engine::WiredEvent onFinishLoop;

    Engine::RoutineHandle intervalRoutine;
};

}  // namespace Orvex
