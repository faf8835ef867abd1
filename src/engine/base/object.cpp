/*
 * Ends what an object owns when it dies: Adopt keeps weak references to dependents, and Expire
 * clears the flag that handles read before ending those still alive.
 */
#include "engine/base/object.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace quorvex::engine {

void Object::Adopt(std::weak_ptr<Dependent> dependent) {
    if (!*alive) {
        if (const auto orphan = dependent.lock()) orphan->End();
        return;
    }
    // Pruning before the list grows keeps a long-lived owner of short-lived things small.
    if (dependents.size() == dependents.capacity()) std::erase_if(dependents, [](auto& d) { return d.expired(); });
    dependents.push_back(std::move(dependent));
}

void Object::Expire() {
    *alive = false;
    // Moving the list out first means a repeated call, such as the destructor's, finds nothing
    // left to end.
    for (const auto& weak : std::exchange(dependents, {})) {
        if (const auto dependent = weak.lock()) dependent->End();
    }
}

void ThrowNullHandle(const char* where) {
    throw std::logic_error(std::string("A null handle was followed in ") + where);
}

}  // namespace quorvex::engine
