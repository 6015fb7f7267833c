#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

struct RoutineRun;

/// What a routine waits for with `co_await`. Every wait lasts until a later frame at least, except where it says so.
class Wait {
public:
    static Wait NextFrame() { return Seconds(0); }
    /// Of scaled time.
    static Wait Seconds(float seconds) { return {Kind::ScaledTime, seconds}; }
    static Wait UnscaledSeconds(float seconds) { return {Kind::UnscaledTime, seconds}; }
    /// Until this frame has been drawn; begun after that, until the next one has.
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    /// Asks once a frame, and does not wait at all when the condition already holds.
    static Wait Until(std::function<bool()> condition) { return {Kind::Condition, 0, std::move(condition)}; }

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin(*routine.promise().run);
    }
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    enum class Kind { ScaledTime, UnscaledTime, EndOfFrame, Condition };

    Wait(Kind kind, float seconds, std::function<bool()> condition = nullptr)
        : kind(kind), remaining(seconds), condition(std::move(condition)) {}
    void Begin(RoutineRun& run);
    /// Counts this frame towards the wait, and tells whether that ends it.
    bool Advance();

    Kind kind;
    double remaining;
    std::function<bool()> condition;
};

/// A timed procedure, written as a coroutine. It does nothing until `Component::StartRoutine` starts it or another
/// routine awaits it. Take its arguments by value, and do not write one as a lambda that captures: the frame outlives
/// the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it at once, and goes on as soon as it ends.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Names a started routine. It is inert once the routine has ended, and dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine stopped from inside itself goes on to its next wait, or the end of the nested routine it is in.
    void Stop() const;
    /// Waits for the routine to end or be stopped: `co_await handle.Finished()`.
    Wait Finished() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// Resumes routines when their waits are over, in the order they were started. Components are its only callers.
class RoutineScheduler : public Tracked {
public:
    RoutineScheduler();

    /// Runs `routine` up to its first wait. What it throws, then or later, is logged against `owner`.
    RoutineHandle Start(Routine routine, const LogContext& owner);
    void StopAllOf(const LogContext& owner);

private:
    void ResumeWaiting();
    void ResumeAtEndOfFrame();
    void ResumeThose(bool atEndOfFrame);
    static void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace Engine
