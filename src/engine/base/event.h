#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/base/fault.h"
#include "engine/base/object.h"

namespace quorvex::engine {

class Listener;

/// Lets a subscriber end one subscription early. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Listener> subscribed) : listener(std::move(subscribed)) {}

    void Cancel() const;

private:
    std::weak_ptr<Listener> listener;
};

/// All of an Event that does not depend on its arguments.
class ListenerList {
public:
    /// A listener's code, which knows what `arguments` points at.
    struct Callable {
        virtual ~Callable() = default;
        virtual void Run(void* arguments) = 0;
    };

    ListenerList() = default;
    ListenerList(ListenerList&&) noexcept = default;
    ListenerList& operator=(ListenerList&&) noexcept = default;

    void Unsubscribe(const Object& owner);
    void Clear();
    bool HasListeners() const;

protected:
    Subscription Add(Object& owner, std::unique_ptr<Callable> callable);
    void Dispatch(void* arguments) const;

private:
    struct Entries;

    template <typename Visit>
    void ForEach(Visit visit) const;

    std::shared_ptr<Entries> entries;
};

/// A list of listeners that run in subscription order. A listener may change the list, raise the event again or
/// destroy it: one added during a dispatch waits for the next, one removed does not run.
template <typename... Args>
class Event : public ListenerList {
public:
    /// `call` is a callable or a member function of the owner, and takes the event's arguments or none.
    template <std::derived_from<Object> Owner, typename Call>
    Subscription Subscribe(Owner& owner, Call call) {
        // make_unique would instantiate a unique_ptr for every listener in the game, which slows the build.
        return Add(owner, std::unique_ptr<Callable>(new Bound<Owner, Call>(owner, std::move(call))));
    }

    void Raise(Args... args) const {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <typename Owner, typename Call>
    struct Bound final : Callable {
        Bound(Owner& subscriber, Call&& code) : owner(subscriber), call(std::move(code)) {}

        void Run(void* arguments) override {
            Unpack(*static_cast<Arguments*>(arguments), std::index_sequence_for<Args...>());
        }

        template <std::size_t... I>
        void Unpack(Arguments& arguments, std::index_sequence<I...>) {
            if constexpr (requires { (owner.*call)(std::get<I>(arguments)...); }) {
                (owner.*call)(std::get<I>(arguments)...);
            } else if constexpr (std::is_member_function_pointer_v<Call>) {
                (owner.*call)();
            } else if constexpr (requires { call(std::get<I>(arguments)...); }) {
                call(std::get<I>(arguments)...);
            } else {
                call();
            }
        }

        Owner& owner;
        Call call;
    };
};

/// Wraps a callback that someone else will keep, so that it does nothing once its owner has died.
template <typename Call>
auto WhileAlive(const Object& owner, Call call) {
    return [handle = Handle<const Object>(owner), call = std::move(call)](auto&&... args) mutable {
        if (handle) call(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace quorvex::engine
