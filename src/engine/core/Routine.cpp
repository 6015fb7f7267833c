#include "engine/core/Routine.h"

#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Engine {

/// A started routine and the routines it is awaiting.
struct RoutineRun {
    bool IsOver() const { return ended || !owner; }

    Routine root;
    Ref<const LogContext> owner;
    std::vector<std::coroutine_handle<>> callStack;  // The root first. Each frame owns the next.
    Wait* wait = nullptr;                            // Lives in the innermost frame.
    std::int64_t waitFrame = 0;
    bool isDue = false;
    bool ended = false;
};

namespace {

// Thirty frames of 1/60 s should end a wait of 0.5 s, whichever way their sum rounds.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

void Wait::Begin(RoutineRun& run) {
    run.wait = this;
    run.waitFrame = Time::Frame();
}

bool Wait::Advance() {
    if (kind == Kind::Condition) return condition();
    remaining -= kind == Kind::ScaledTime ? Time::Delta() : Time::UnscaledDelta();
    return remaining <= TIME_TOLERANCE;
}

void Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    RoutineRun* run = frame.promise().run = caller.promise().run;
    run->callStack.emplace_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto locked = run.lock()) locked->ended = true;
}

Wait RoutineHandle::Finished() const {
    return Wait::Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineScheduler::RoutineScheduler() {
    App().During(FramePhase::Routines).Add({this, &RoutineScheduler::ResumeWaiting});
    App().During(FramePhase::EndOfFrame).Add({this, &RoutineScheduler::ResumeAtEndOfFrame});
    App().onShutdown.Add({this, [this] { runs.clear(); }});
}

RoutineHandle RoutineScheduler::Start(Routine routine, const LogContext& owner) {
    const std::shared_ptr<RoutineRun> run(new RoutineRun{std::move(routine), &owner});
    run->root.frame.promise().run = run.get();
    run->callStack.emplace_back(run->root.frame);
    runs.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::StopAllOf(const LogContext& owner) {
    for (const auto& run : runs) {
        if (run->owner == &owner) run->ended = true;
    }
}

void RoutineScheduler::ResumeWaiting() {
    ResumeThose(false);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeThose(true);
    // Frames are freed only here, where none can be running, so stopping a routine is safe from anywhere.
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

void RoutineScheduler::ResumeThose(bool atEndOfFrame) {
    // Chosen before any is resumed: a wait begun during this pass belongs to the next.
    for (const auto& run : runs) {
        run->isDue = !run->IsOver() &&
                     (run->wait->kind == Wait::Kind::EndOfFrame ? atEndOfFrame
                                                                : !atEndOfFrame && run->waitFrame != Time::Frame());
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (!run.isDue || run.IsOver()) continue;
        try {
            if (run.wait->Advance()) Resume(run);
        } catch (const std::exception& error) {
            run.ended = true;
            Log::Error(error.what(), run.owner.Get());
        }
    }
}

// Nested routines are entered and left by this loop and not by each other, so that a long run of them that never
// waits uses no stack, and a stop takes effect between any two.
void RoutineScheduler::Resume(RoutineRun& run) {
    run.wait = nullptr;
    while (!run.wait && !run.IsOver() && !run.callStack.empty()) {
        const std::coroutine_handle<> innermost = run.callStack.back();
        innermost.resume();
        if (innermost.done()) run.callStack.pop_back();
    }
    if (!run.callStack.empty()) return;
    run.ended = true;
    Log::Guard(run.owner.Get(), [&run] { run.root.await_resume(); });
}

}  // namespace Engine
