#include "engine/base/slots.h"

#include <atomic>

namespace quorvex::engine {

std::size_t Slots::NextTypeIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Slots::Store(std::size_t index, std::shared_ptr<void> value) {
    if (index >= values.size()) values.resize(index + 1);
    values[index] = std::move(value);
    creationOrder.push_back(index);
}

void Slots::Clear() {
    while (!creationOrder.empty()) {
        // Taken out first, because a destructor may use other slots.
        const auto value = std::move(values[creationOrder.back()]);
        creationOrder.pop_back();
    }
}

}  // namespace quorvex::engine
