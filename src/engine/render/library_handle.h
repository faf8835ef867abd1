#pragma once

#include <memory>

namespace quorvex::engine {

template <auto Release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns an object of a C library, given the function that frees it.
template <typename T, auto Release>
using LibraryHandle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace quorvex::engine
