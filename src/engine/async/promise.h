#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "engine/async/task.h"

namespace quorvex::engine {

/// A value that arrives later, from any thread; copies share it and the first answer wins. It is its own callback,
/// which turns a callback interface into a wait:
///
///     Promise<bool> answer;
///     AskSomeone(answer);
///     if (co_await answer) ...
template <typename T>
class Promise {
public:
    void Resolve(T value) const {
        const std::scoped_lock lock(state->mutex);
        if (!state->value) state->value.emplace(std::move(value));
    }
    void operator()(T value) const { Resolve(std::move(value)); }

    bool IsResolved() const {
        const std::scoped_lock lock(state->mutex);
        return state->value.has_value();
    }

    std::optional<T> Peek() const {
        const std::scoped_lock lock(state->mutex);
        return state->value;
    }

    auto operator co_await() const {
        struct Answer final : Wait {
            explicit Answer(Promise awaited) : promise(std::move(awaited)) {}
            bool Over() override { return promise.IsResolved(); }
            T await_resume() { return *promise.Peek(); }
            Promise promise;
        };
        return Answer(*this);
    }

private:
    struct State {
        std::mutex mutex;
        std::optional<T> value;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace quorvex::engine
