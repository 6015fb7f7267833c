#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/utility/behaviour/EventChecker.h"
#include "orvex/utility/condition/VariableChecker.h"
#include "orvex/utility/value/Timer.h"

namespace Orvex {

/// A script without code, such as a tutorial: timed steps that each act, then wait for conditions and channel raises.
/// Deactivating its object while it plays leaves it stuck until it is cancelled.
class EventActionSequencer : public Engine::Component {
public:
    static void Describe(Engine::Type<EventActionSequencer>& type);

    /// Ignored while it plays. A first step without delay acts inside this call.
    void StartSequence();
    /// Ends it, at the last step or early, and then raises every awaited channel that was never raised.
    void FinishSequence();
    bool IsPlaying() const { return isPlaying; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// One step: a delay, an action, then a wait for its least time, its conditions and its channels.
    class Sequence {
    public:
        static void Describe(Engine::Type<Sequence>& type);

        void Play();
        void Execute(float deltaTime);
        void Finish();
        bool IsPlaying() const { return isPlaying; }
        void RaiseAwaitedChannels();

    private:
        /// False when the step has ended meanwhile.
        bool ExecuteEvent();
        bool CheckFinish() const;

        std::vector<VariableChecker> extraConditions;  // The step is skipped unless they hold after the delay.
        Timer delayTime;
        Engine::WiredEvent onExecuteEvent;
        Timer executeTime;
        std::vector<VariableChecker> waitingVariableList;
        std::vector<EventChecker> waitingEventList;

        bool isPlaying = false;
        int finishCount = 0;
    };

    Engine::Routine SequenceRoutine();

    Engine::Ref<BaseEventChannelSO> triggerChannel;
    Engine::Ref<BaseEventChannelSO> cancelChannel;
    std::vector<std::shared_ptr<Sequence>> sequences;
    Engine::WiredEvent onStartSequence;
    Engine::WiredEvent onFinishSequence;

    bool isPlaying = false;
    Sequence* activeSequence = nullptr;
    int finishCount = 0;  // Tells a run that it is over, even if the next has already begun.
};

}  // namespace Orvex
