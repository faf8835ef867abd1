#pragma once

#include "engine/base/event.h"

namespace quorvex::services {

/// Starts the social network's service and tells it when the game is opened.
class FacebookController {
public:
    /// Starts the service, or reports another activation when it has started already.
    static void InitializeFacebookSdk();
    /// Raised after every attempt, even a failed one.
    static engine::Event<>& OnFacebookInitialized();
};

}  // namespace quorvex::services
