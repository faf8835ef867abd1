#pragma once

#include "core/config/json_tunables.h"
#include "engine/engine.h"

namespace quorvex::core {

/// Carries the remote configuration's values into Constants, by way of one cached preference for each tunable.
class FirebaseRemoteConfigValues {
public:
    /// Reads the cached copies, a few frames apart. None of them reaches Constants before a fetch has succeeded.
    static Task<bool> LoadCachedRemoteConfigVariablesCor();
    /// Applies what the service holds now. A key that it lacks gets its default; so does a bad value, which is logged.
    static void UpdateRemoteConfigVariables();

    /// Fixed by the first call, so that prices never change under the player's finger.
    static const core::BoosterValues& BoosterValues();
    /// Follows the last values applied.
    static core::SocialMediaUrls SocialMediaUrls();
};

}  // namespace quorvex::core
