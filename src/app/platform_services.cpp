#include "app/platform_services.h"

#include "engine/engine.h"

namespace quorvex::app {

void ProvidePlatformServices(const GameOptions& options) {}

}  // namespace quorvex::app
