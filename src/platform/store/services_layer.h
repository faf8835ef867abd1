#pragma once

#include <string>

#include "engine/async/task.h"

namespace quorvex::platform {

/// What the platform wants started before its store.
class ServicesLayer {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    virtual ~ServicesLayer() = default;

    virtual State CurrentState() const = 0;
    /// Throws when the start fails.
    virtual engine::Task<> Initialize(std::string environment) = 0;
};

}  // namespace quorvex::platform
