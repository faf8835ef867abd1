#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace quorvex::engine {

/// Something that a coroutine can wait for. It is asked at once, and then every frame until it says yes.
class Wait {
public:
    virtual bool Over() = 0;

    bool await_ready() { return Over(); }
    template <typename State>
    void await_suspend(std::coroutine_handle<State> waiter) {
        waiter.promise().wait = this;
    }
    void await_resume() {}

protected:
    Wait() = default;
    Wait(const Wait&) = default;
    ~Wait() = default;
};

template <typename T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A coroutine. It starts at once and runs to its first wait; after that it goes on only while it is awaited or has
/// been given an owner (StartTask, Component::StartRoutine). Dropping a Task cancels it.
///
/// Take arguments by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Wait* wait = nullptr;
        std::exception_ptr failure;

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) frame.destroy();
    }

    bool Done() const { return frame.done(); }

    /// Resumes the coroutine if its wait is over, and says whether it has finished.
    bool Step() {
        if (!Done() && frame.promise().wait->Over()) frame.resume();
        return Done();
    }

    /// The value of a finished task, or its exception.
    T Result() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().Take();
    }

    auto operator co_await() {
        struct Completion final : Wait {
            explicit Completion(Task& awaited) : task(awaited) {}
            bool Over() override { return task.Step(); }
            bool await_ready() { return task.Done(); }
            T await_resume() { return task.Result(); }
            Task& task;
        };
        return Completion(*this);
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Task(Frame started) : frame(started) {}

    Frame frame;
};

}  // namespace quorvex::engine
