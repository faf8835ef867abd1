#pragma once

#include "engine/async/task.h"

namespace quorvex::services {

/// Starts the platform's services layer, which comes before the store.
struct ServicesInitializer {
    /// False, with an error in the log, when the start fails or has happened already.
    static engine::Task<bool> InitAsync();
};

}  // namespace quorvex::services
