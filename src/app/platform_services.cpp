#include "app/platform_services.h"

#include "engine/engine.h"
#include "platform/sandbox/sandbox_haptics.h"
#include "platform/sandbox/sandbox_remote_config.h"

namespace quorvex::app {

void ProvidePlatformServices(const GameOptions& options) {
    Provide<platform::Haptics>(std::make_shared<platform::SandboxHaptics>());
    Provide<platform::RemoteConfig>(std::make_shared<platform::SandboxRemoteConfig>());
}

}  // namespace quorvex::app
