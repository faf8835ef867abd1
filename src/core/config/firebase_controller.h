#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// Starts the remote-configuration and analytics service, fetches the tunables, and says when the service is ready.
class FirebaseController {
public:
    /// Runs again each time the connection comes back, and raises the events again.
    static void Init();
    static TaskHandle FetchDataAsync();

    /// True once a start has found the service available, from just after OnFirebsaeInitialized.
    static bool IsInitialized();

    /// The moment for push messaging to start if the player allows it, just before OnFirebsaeInitialized.
    static Event<>& OnPushMessagingAvailable();
    static Event<>& OnFirebsaeInitialized();
    /// At the end of every fetch, whatever its outcome.
    static Event<>& OnRemoteConfigValuesUpdated();
};

}  // namespace quorvex::core
