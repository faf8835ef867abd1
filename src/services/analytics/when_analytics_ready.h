#pragma once

#include <functional>

#include "core/config/firebase_controller.h"
#include "engine/engine.h"

namespace quorvex::services {

/// Runs `report` now if analytics has started, and otherwise after each of its starts in this run.
inline void WhenAnalyticsReady(std::function<void()> report) {
    if (core::FirebaseController::IsInitialized()) {
        report();
    } else {
        core::FirebaseController::OnFirebsaeInitialized().Subscribe(App().lifetime, std::move(report));
    }
}

}  // namespace quorvex::services
