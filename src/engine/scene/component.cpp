/*
 * Forwards activation, enabling and destruction to the node or to the application's lifecycle, and
 * keeps the handles of routines so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/application.h"
#include "engine/scene/node.h"

namespace quorvex::engine {

void Component::SetActive(bool active) const {
    node->SetActive(active);
}

void Component::SetEnabled(bool on) {
    enabled = on;
    if (node) App().lifecycle.Sync(*this);
}

void Component::Destroy() {
    App().lifecycle.Doom(*this);
}

TaskHandle Component::StartRoutine(Task<> routine) {
    TaskHandle handle = StartTask(std::move(routine));
    // On an inactive node the caller still gets a handle, but to a stopped routine.
    if (!node->IsActiveInHierarchy()) handle.Stop();
    std::erase_if(routines, [](const TaskHandle& other) { return !other.IsRunning(); });
    routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const TaskHandle& routine : routines) routine.Stop();
    routines.clear();
}

}  // namespace quorvex::engine
