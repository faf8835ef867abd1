#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/fault.h"
#include "engine/base/object.h"

namespace quorvex::engine {

/// One subscription. It lets go of what it captured as soon as it has ended and is not running.
class Listener : public Dependent {
public:
    explicit Listener(const Object& owner);
    void End() final;

    bool Ended() const { return owner == nullptr; }
    bool BelongsTo(const Object& object) const { return owner == &object; }

protected:
    virtual void Release() = 0;

    int running = 0;

private:
    const Object* owner;
    std::shared_ptr<const void> tally;
};

/// Lets a subscriber end one subscription early. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Listener> subscribed) : listener(std::move(subscribed)) {}

    void Cancel() const {
        if (const auto live = listener.lock()) live->End();
    }

private:
    std::weak_ptr<Listener> listener;
};

/// A list of listeners that run in subscription order. A listener may change the list, raise the event again or
/// destroy it: one added during a dispatch waits for the next, one removed does not run.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `call` is a callable or a member function of the owner, and takes the event's arguments or none.
    template <std::derived_from<Object> Owner, typename Call>
    Subscription Subscribe(Owner& owner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            return Subscribe(owner, std::bind_front(call, &owner));
        } else if constexpr (std::invocable<Call&, Args&...>) {
            return Add(owner, std::move(call));
        } else {
            return Add(owner, [call = std::move(call)](Args&...) mutable { call(); });
        }
    }

    void Unsubscribe(const Object& owner) {
        ForEach([&](Entry& entry) {
            if (entry.BelongsTo(owner)) entry.End();
        });
    }

    void Clear() {
        ForEach([](Entry& entry) { entry.End(); });
    }

    void Raise(Args... args) const {
        ForEach([&](Entry& entry) { entry.Run(args...); });
    }

    bool HasListeners() const {
        bool any = false;
        ForEach([&](Entry&) { any = true; });
        return any;
    }

private:
    using Function = std::function<void(Args&...)>;

    class Entry final : public Listener {
    public:
        Entry(const Object& subscriber, Function call) : Listener(subscriber), function(std::move(call)) {}

        void Run(Args&... args) {
            ++running;
            Guarded("a listener", [&] { function(args...); });
            if (--running == 0 && Ended()) Release();
        }

    private:
        void Release() override { function = nullptr; }

        Function function;
    };

    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        int walks = 0;

        void Prune() {
            if (walks == 0) std::erase_if(entries, [](const auto& entry) { return entry->Ended(); });
        }
    };

    Subscription Add(Object& owner, Function function) {
        if (!list) list = std::make_shared<List>();
        list->Prune();
        const auto entry = std::make_shared<Entry>(owner, std::move(function));
        list->entries.push_back(entry);
        owner.Adopt(entry);
        return Subscription(entry);
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        const auto walked = list;  // Outlives this event, should a listener destroy it.
        if (!walked) return;
        ++walked->walks;
        for (std::size_t i = 0, count = walked->entries.size(); i < count; ++i) {
            if (Entry& entry = *walked->entries[i]; !entry.Ended()) visit(entry);
        }
        --walked->walks;
        walked->Prune();
    }

    std::shared_ptr<List> list;
};

/// Wraps a callback that someone else will keep, so that it does nothing once its owner has died.
template <typename Call>
auto WhileAlive(const Object& owner, Call call) {
    return [handle = Handle<const Object>(owner), call = std::move(call)](auto&&... args) mutable {
        if (handle) call(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace quorvex::engine
