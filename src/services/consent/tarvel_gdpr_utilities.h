#pragma once

#include "engine/async/task.h"

namespace quorvex::services {

/// Knows whether the device is in California or Virginia, where the game shows a privacy notice of its own.
class TarvelGdprUtilities {
public:
    /// Looks it up once per install. A lookup that fails counts as no, until the next run.
    static engine::Task<bool> IsCustomGdprRegion();

private:
    static engine::Task<> SetCustomGdprRegion();
};

}  // namespace quorvex::services
