#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quorvex::engine {

/// One value of each type, made on first use and destroyed in the reverse order.
class Slots {
public:
    Slots() = default;
    ~Slots() { Clear(); }
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    template <typename T>
    T& Get() {
        static const std::size_t index = NextTypeIndex();
        if (index >= values.size() || !values[index]) Store(index, std::make_shared<T>());
        return *static_cast<T*>(values[index].get());
    }

    void Clear();

private:
    static std::size_t NextTypeIndex();
    void Store(std::size_t index, std::shared_ptr<void> value);

    std::vector<std::shared_ptr<void>> values;
    std::vector<std::size_t> creationOrder;
};

}  // namespace quorvex::engine
