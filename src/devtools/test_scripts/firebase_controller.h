#pragma once

#include "engine/engine.h"
#include "platform/remote_config.h"

namespace quorvex::devtools {

/// The remote configuration's start-up as a component, for a scene without the game's managers. Unlike
/// core::FirebaseController it counts as initialized even when the service is unavailable, and starts no push
/// messaging.
class FirebaseController final : public Component {
public:
    bool Initialized() const { return initialized; }
    Task<> FetchDataAsync();

    static Event<>& OnInitialized();
    static Event<>& OnRemoteConfigValuesUpdated();

private:
    void OnStart() override;
    Task<> StartService();
    void FetchComplete(platform::FetchOutcome outcome);

    bool initialized = false;
};

}  // namespace quorvex::devtools
