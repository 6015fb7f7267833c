#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace Engine {

/// Work that someone else is doing, which ends with a whole number or with a fault. Copies name the same work. An
/// empty task stands for no work, and is done.
class Task {
public:
    Task() = default;

    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const { return !state || state->isDone; }
    /// `co_await task.Finished()`; it does not wait at all for a task that is done.
    Wait Finished() const;
    /// Throws the fault, or when the work has not ended.
    int Result() const;

private:
    friend class TaskSource;

    struct State {
        bool isDone = false;
        int result = 0;
        std::exception_ptr fault;
    };

    std::shared_ptr<State> state;
};

/// The worker's end of a task. Only its first outcome counts. Dropping it without one faults the task, so a routine
/// that takes it by value and is stopped leaves nobody waiting.
class TaskSource {
public:
    TaskSource();
    TaskSource(TaskSource&&) = default;
    ~TaskSource();

    Task GetTask() const { return task; }
    void Complete(int result) const;
    void Fail(const std::string& reason) const;

private:
    Task task;
};

}  // namespace Engine
