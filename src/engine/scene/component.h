#pragma once

#include <vector>

#include "engine/async/scheduler.h"
#include "engine/base/object.h"

namespace quorvex::engine {

class Node;
class UiComponent;

/// Behaviour on a node. It lives until it or its node is destroyed, and its listeners, tweens and coroutines end with
/// it. Its constructor only keeps what it is handed: the node and the rest of the scene are there from OnCreate on.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    /// Shows or hides the whole node.
    void SetActive(bool active) const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const { return awake; }

    /// Removes this component, but not its node, at the end of the frame. It gets no more frames.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    /// Owns a routine: a coroutine that also stops when the node is deactivated.
    TaskHandle StartRoutine(Task<> routine);
    void StopAllRoutines();
    /// Owns an asynchronous task, which goes on while the node is inactive.
    template <typename T>
    TaskHandle StartTask(Task<T> task) {
        return engine::StartTask(*this, std::move(task));
    }

    virtual UiComponent* AsUi() { return nullptr; }

protected:
    /// Once, when the node first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after every creation hook of the scene and before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Its handles are still good.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class Node;

    // A component that overrides neither drops out of the frame loop after its first frame.
    virtual void OnUpdate() { updates = false; }
    /// After the frame's updates, tweens and coroutines.
    virtual void OnLateUpdate() { lateUpdates = false; }

    Node* node = nullptr;
    std::vector<TaskHandle> routines;
    bool enabled = true, created = false, awake = false, started = false, doomed = false;
    /// Doomed only because a node above it was, so moving out from under that node spares it.
    bool doomedWithNode = false;
    bool updates = true, lateUpdates = true, inFrameLoop = false;
};

}  // namespace quorvex::engine
