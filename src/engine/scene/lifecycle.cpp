/*
 * Runs component hooks in a fixed order and puts off destruction until DestroyDoomed. Sync
 * compares a component's flags with the state of its node, calls the creation and enabling hooks
 * and queues what has just woken. StartNewComponents moves that queue into the frame loop, which
 * Update and LateUpdate walk. Doom only marks and queues, so doomed objects stay whole until their
 * batch is destroyed.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/application.h"
#include "engine/base/fault.h"

namespace quorvex::engine {
namespace {

// A hook that throws is reported, and the caller goes on to the next component.
template <typename Hook, typename... Args>
void Call(Component& component, Hook hook, Args... args) {
    try {
        (component.*hook)(args...);
    } catch (...) {
        ReportFault("a hook of " + component.GetNode().Path());
    }
}

}  // namespace

void Lifecycle::Sync(Component& component) {
    if (!component.created && !component.doomed && component.node->IsActiveInHierarchy()) {
        // Set before the hook, so that a Sync from inside OnCreate cannot create the component
        // twice.
        component.created = true;
        Call(component, &Component::OnCreate);
    }
    // Worked out only now, because OnCreate may have disabled or doomed the component.
    const bool awake =
        component.created && component.enabled && !component.doomed && component.node->IsActiveInHierarchy();
    if (awake == component.awake) return;
    component.awake = awake;
    if (awake) starting.emplace_back(component);
    Call(component, awake ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void Lifecycle::Doom(Node& node) {
    node.doomed = true;
    doomedNodes.emplace_back(node);
    node.Visit([this](Node& below) {
        for (const auto& component : below.components) {
            // A component that was already doomed on its own stays unmarked, so Spare leaves it
            // doomed.
            if (!component->doomed) component->doomedWithNode = true;
            Doom(*component);
        }
    });
}

void Lifecycle::Spare(Node& node) {
    node.Visit([](Node& below) {
        for (const auto& component : below.components) {
            if (std::exchange(component->doomedWithNode, false)) component->doomed = false;
        }
    });
    std::erase_if(doomedComponents, [](const Handle<Component>& component) { return component && !component->doomed; });
}

void Lifecycle::StartNewComponents() {
    // By index, because a first-frame hook may enable more components.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // One switched off before its turn is dropped here; Sync queues it again when it next
        // wakes.
        if (!component || !component->awake || component->doomed) continue;
        if (!std::exchange(component->started, true)) Call(*component, &Component::OnStart);
        // A component switched off and on within a frame may still be in the loop, and must not
        // enter it twice.
        if (!std::exchange(component->inFrameLoop, true)) frameLoop.emplace_back(component);
    }
    starting.clear();
}

void Lifecycle::RunFrameHook(bool Component::*wanted, void (Component::*hook)()) {
    // Hooks that enable components add to the starting queue, not to this list, so the walk stays
    // valid.
    for (const auto& handle : frameLoop) {
        Component* component = handle.Get();
        if (component && component->*wanted && component->awake && !component->doomed) Call(*component, hook);
    }
}

void Lifecycle::Update() {
    RunFrameHook(&Component::updates, &Component::OnUpdate);
}

void Lifecycle::LateUpdate() {
    RunFrameHook(&Component::lateUpdates, &Component::OnLateUpdate);
    std::erase_if(frameLoop, [](const Handle<Component>& component) {
        if (!component) return true;
        // A component that overrides only OnLateUpdate has updates false and lateUpdates true
        // after its first frame, so it stays.
        component->inFrameLoop = component->awake && (component->updates || component->lateUpdates);
        return !component->inFrameLoop;
    });
}

void Lifecycle::DestroyDoomed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        // Whatever has moved under a doomed node since goes with it.
        for (const auto& node : std::exchange(doomedNodes, {})) {
            // Doom queues the node again, which is why the list is taken a second time below.
            if (node) Doom(*node);
        }
        DestroyBatch(std::exchange(doomedNodes, {}), std::exchange(doomedComponents, {}));
    }
}

// Every hook runs while all of the batch is whole, and every coroutine unwinds before any memory is freed.
void Lifecycle::DestroyBatch(const std::vector<Handle<Node>>& nodes, std::vector<Handle<Component>> components) {
    std::erase_if(components, [](const auto& component) { return !component; });
    // A doomed component cannot be awake, so this runs every OnDisable still due before the first
    // OnDestroy.
    for (const auto& component : components) Sync(*component);
    for (const auto& component : components) {
        if (component->created) Call(*component, &Component::OnDestroy);
    }

    std::vector<std::unique_ptr<Object>> remains;
    for (const auto& component : components) {
        auto& siblings = component->node->components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        (*place)->Expire();
        remains.push_back(std::move(*place));
        siblings.erase(place);
    }
    for (const auto& handle : nodes) {
        Node* node = handle.Get();
        // A node below one already handled has expired with it, and leaves as part of that
        // subtree.
        if (!node) continue;
        node->Visit([](Node& below) {
            below.Expire();
            for (const auto& latecomer : below.components) latecomer->Expire();
        });
        remains.push_back(node->Detach());
    }
    App().scheduler.Sweep();
}

void Lifecycle::AnnouncePause(Node& root, bool paused) {
    for (const auto& component : root.GetAllInChildren<Component>()) {
        // Checked at each turn, so a component that an earlier hook switched off is not told.
        if (component->awake) Call(*component, &Component::OnApplicationPause, paused);
    }
}

void Lifecycle::AnnounceQuit(Node& root) {
    for (const auto& component : root.GetAllInChildren<Component>()) {
        if (component->awake) Call(*component, &Component::OnApplicationQuit);
    }
}

}  // namespace quorvex::engine
