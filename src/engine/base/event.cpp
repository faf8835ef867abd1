/*
 * Delivers an event to its listeners while allowing them to subscribe, cancel or destroy the event
 * in the middle of a delivery. Visits go through ForEach(), which counts the walks under way;
 * ending a listener only marks it, and Prune() removes marked ones when no walk is left. A
 * listener likewise keeps its callable until its last nested run returns.
 */
#include "engine/base/event.h"

#include <vector>

#include "engine/application.h"

namespace quorvex::engine {

/// One subscription. It lets go of what it captured as soon as it has ended and is not running.
class Listener final : public Dependent {
public:
    Listener(const Object& subscriber, std::unique_ptr<ListenerList::Callable> code)
        : owner(&subscriber), callable(std::move(code)) {
        if (const Application* app = Application::Find()) tally = app->ListenerTally();
    }

    bool Ended() const { return owner == nullptr; }
    bool BelongsTo(const Object& object) const { return owner == &object; }

    void Run(void* arguments) {
        ++running;
        Guarded("a listener", [&] { callable->Run(arguments); });
        // The callable may end its own listener while running, so its captures are freed only by
        // the outermost run.
        if (--running == 0 && Ended()) callable.reset();
    }

    void End() override {
        owner = nullptr;
        tally.reset();
        if (running == 0) callable.reset();
    }

private:
    const Object* owner;
    std::unique_ptr<ListenerList::Callable> callable;
    std::shared_ptr<const void> tally;
    int running = 0;
};

struct ListenerList::Entries {
    std::vector<std::shared_ptr<Listener>> listeners;
    int walks = 0;

    void Prune() {
        // Erasing during a walk would shift the entries under its index.
        if (walks == 0) std::erase_if(listeners, [](const auto& listener) { return listener->Ended(); });
    }
};

void Subscription::Cancel() const {
    if (const auto live = listener.lock()) live->End();
}

template <typename Visit>
void ListenerList::ForEach(Visit visit) const {
    const auto walked = entries;  // Outlives this event, should a listener destroy it.
    if (!walked) return;
    ++walked->walks;
    // The count is taken once, so listeners added during the walk wait for the next. An index
    // survives the reallocation that adding may cause.
    for (std::size_t i = 0, count = walked->listeners.size(); i < count; ++i) {
        if (Listener& listener = *walked->listeners[i]; !listener.Ended()) visit(listener);
    }
    --walked->walks;
    walked->Prune();
}

Subscription ListenerList::Add(Object& owner, std::unique_ptr<Callable> callable) {
    if (!entries) entries = std::make_shared<Entries>();
    // Listeners ended through their subscription stay listed until a walk or an addition, so this
    // keeps an event that is never dispatched from piling them up.
    entries->Prune();
    const auto listener = std::make_shared<Listener>(owner, std::move(callable));
    entries->listeners.push_back(listener);
    owner.Adopt(listener);
    return Subscription(listener);
}

void ListenerList::Dispatch(void* arguments) const {
    ForEach([&](Listener& listener) { listener.Run(arguments); });
}

void ListenerList::Unsubscribe(const Object& owner) {
    ForEach([&](Listener& listener) {
        if (listener.BelongsTo(owner)) listener.End();
    });
}

void ListenerList::Clear() {
    ForEach([](Listener& listener) { listener.End(); });
}

bool ListenerList::HasListeners() const {
    bool any = false;
    ForEach([&](Listener&) { any = true; });
    return any;
}

}  // namespace quorvex::engine
