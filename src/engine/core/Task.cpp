/*
 * Passes one outcome from a worker to whoever waits, through a state that the copies of a task
 * share.
 */
#include "engine/core/Task.h"

#include <stdexcept>

namespace Engine {

Wait Task::Finished() const {
    // The captured copy keeps the state alive for as long as the wait exists.
    return Wait::Until([task = *this] { return task.IsDone(); });
}

int Task::Result() const {
    if (!IsDone()) throw std::logic_error("the task has not ended");
    if (state && state->fault) std::rethrow_exception(state->fault);
    return state ? state->result : 0;
}

TaskSource::TaskSource() {
    task.state = std::make_shared<Task::State>();
}

TaskSource::~TaskSource() {
    // A moved-from source holds an empty task, which counts as done.
    if (!task.IsDone()) Fail("the task was abandoned");
}

void TaskSource::Complete(int result) const {
    if (!task.IsDone()) *task.state = {.isDone = true, .result = result};
}

void TaskSource::Fail(const std::string& reason) const {
    if (!task.IsDone()) *task.state = {.isDone = true, .fault = std::make_exception_ptr(std::runtime_error(reason))};
}

}  // namespace Engine
