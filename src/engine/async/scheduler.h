#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/base/object.h"

namespace quorvex::engine {

/// A coroutine that has an owner.
struct Job {
    Task<> task;
    Handle<Object> owner;
    bool ended = false;

    bool Running() const { return !ended && owner; }
};

/// Refers to a started coroutine, to stop it or wait for it. Dropping it changes nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Job> started) : job(std::move(started)) {}

    bool IsRunning() const;
    /// The coroutine is never resumed again. One that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return WaitUntil([*this] { return !IsRunning(); });
    }

private:
    std::weak_ptr<Job> job;
};

/// Steps every owned coroutine once a frame, oldest first.
class Scheduler {
public:
    TaskHandle Start(Object& owner, Task<> task);
    void Step();
    /// Unwinds the coroutines that have ended or lost their owner.
    void Sweep();
    void Clear();
    std::size_t Count() const;

private:
    std::vector<std::shared_ptr<Job>> jobs;
};

/// Lets an asynchronous task run for as long as its owner lives, active or not.
TaskHandle StartTask(Object& owner, Task<> task);

/// The same for a task whose value nobody needs.
template <typename T>
TaskHandle StartTask(Object& owner, Task<T> task) {
    return StartTask(owner, [](Task<T> ignored) -> Task<> { co_await ignored; }(std::move(task)));
}

}  // namespace quorvex::engine
