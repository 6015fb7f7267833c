/*
 * Runs a list of steps one after another when a trigger channel is raised. StartSequence launches
 * SequenceRoutine, which plays a step and executes it frame by frame until it stops playing. A
 * step waits out its delay, checks its conditions, runs its action and then waits for its time,
 * variables and events. The natural end, the cancel channel and destruction all go through
 * FinishSequence. Sequencer and step each count their finishes, so code that resumes after a wait
 * or a callback can tell whether its run is over.
 */
#include "orvex/utility/behaviour/EventActionSequencer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

using Engine::Wait;

ENGINE_REGISTER(EventActionSequencer);

void EventActionSequencer::Describe(Engine::Type<EventActionSequencer>& type) {
    // Only the trigger channel is required, which is why it is used without the null check that
    // the cancel channel gets.
    type.Required("triggerChannel", &EventActionSequencer::triggerChannel)
        .Field("cancelChannel", &EventActionSequencer::cancelChannel)
        .Field("sequences", &EventActionSequencer::sequences)
        .Field("onStartSequence", &EventActionSequencer::onStartSequence)
        .Field("onFinishSequence", &EventActionSequencer::onFinishSequence)
        .Action("StartSequence", &EventActionSequencer::StartSequence)
        .Action("FinishSequence", &EventActionSequencer::FinishSequence);
}

void EventActionSequencer::StartSequence() {
    // The flag is set before the routine starts, so a trigger raised during the run, even by its
    // first callback, is ignored.
    if (!std::exchange(isPlaying, true)) StartRoutine(SequenceRoutine());
}

void EventActionSequencer::FinishSequence() {
    // Clearing the flag first makes a nested or repeated call return here, so listeners hear of
    // each finish once.
    if (!std::exchange(isPlaying, false)) return;
    ++finishCount;
    if (activeSequence) std::exchange(activeSequence, nullptr)->Finish();
    onFinishSequence.Invoke();
    // Goes through all steps, including those a cancelled run never reached.
    for (const auto& step : sequences) step->RaiseAwaitedChannels();
}

void EventActionSequencer::OnCreated() {
    // The other methods dereference each step without a check.
    std::erase(sequences, nullptr);
    triggerChannel->RegisterListener({this, &EventActionSequencer::StartSequence});
    if (cancelChannel) cancelChannel->RegisterListener({this, &EventActionSequencer::FinishSequence});
}

void EventActionSequencer::OnDestroyed() {
    triggerChannel->RemoveListener({this, &EventActionSequencer::StartSequence});
    if (cancelChannel) cancelChannel->RemoveListener({this, &EventActionSequencer::FinishSequence});
    // Comes after the listeners are removed, so a channel raised while finishing can't start this
    // sequence again through the trigger.
    FinishSequence();
}

// A run can be cancelled before `StartRoutine` has returned a handle to stop it by, so it watches for its own end.
Engine::Routine EventActionSequencer::SequenceRoutine() {
    const auto isLive = [this, run = finishCount] { return finishCount == run; };

    onStartSequence.Invoke();
    for (const auto& step : sequences) {
        // The start event or the previous step may have ended the run.
        if (!isLive()) co_return;
        activeSequence = step.get();
        step->Play();
        // A step that finishes within Execute still waits for the next frame, so each step takes
        // at least one.
        while (isLive() && step->IsPlaying()) {
            step->Execute(Engine::Time::Delta());
            co_await Wait::NextFrame();
        }
    }
    co_await Wait::NextFrame();
    // Checked again because the run may have been cancelled, or even restarted, during the frame
    // just waited.
    if (isLive()) FinishSequence();
}

void EventActionSequencer::Sequence::Describe(Engine::Type<Sequence>& type) {
    type.Field("extraConditions", &Sequence::extraConditions)
        .Field("delayTime", &Sequence::delayTime)
        .Field("onExecuteEvent", &Sequence::onExecuteEvent)
        .Field("executeTime", &Sequence::executeTime)
        .Field("waitingVariableList", &Sequence::waitingVariableList)
        .Field("waitingEventList", &Sequence::waitingEventList);
}

void EventActionSequencer::Sequence::Play() {
    delayTime.Start();
    isPlaying = true;
}

void EventActionSequencer::Sequence::Execute(float deltaTime) {
    // The action runs after the timer's update and not as its callback, which could not start the step anew.
    if (delayTime.IsRunning()) {
        delayTime.Update(deltaTime);
        if (delayTime.IsRunning() || !ExecuteEvent()) return;
    }
    executeTime.Update(deltaTime);
    if (CheckFinish()) Finish();
}

// Must bear being repeated: activeSequence still points to the last step at a natural end, so
// FinishSequence finishes it a second time.
void EventActionSequencer::Sequence::Finish() {
    isPlaying = false;
    ++finishCount;
    delayTime.Stop();
    executeTime.Stop();
    for (EventChecker& checker : waitingEventList) checker.FinishListen();
}

void EventActionSequencer::Sequence::RaiseAwaitedChannels() {
    for (EventChecker& checker : waitingEventList) checker.RaiseIfNotTriggered();
}

bool EventActionSequencer::Sequence::ExecuteEvent() {
    // Unmet conditions skip the step without running its action, and the sequence moves on to the
    // next one.
    if (!VariableChecker::IsAllConditionMatch(extraConditions)) {
        Finish();
        return false;
    }
    // The action may cancel the sequence, which finishes this step, and may start it anew. The
    // count shows that, whereas isPlaying could already be true again.
    const int run = finishCount;
    onExecuteEvent.Invoke();
    if (finishCount != run) return false;

    for (EventChecker& checker : waitingEventList) checker.StartListen();
    executeTime.Start();
    return true;
}

bool EventActionSequencer::Sequence::CheckFinish() const {
    // All three must hold in the same frame. An empty event list counts as triggered.
    return !executeTime.IsRunning() && VariableChecker::IsAllConditionMatch(waitingVariableList) &&
           std::ranges::all_of(waitingEventList, &EventChecker::IsEventTriggered);
}

}  // namespace Orvex
