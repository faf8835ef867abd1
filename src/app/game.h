#pragma once

#include <memory>

#include "app/game_options.h"
#include "engine/application.h"
#include "platform/sandbox/sandbox_device.h"

namespace quorvex::app {

/// The whole game, put together and waiting for its first frame. Destroying it quits as a player would.
class Game {
public:
    explicit Game(const GameOptions& options);

    engine::Application& Host() { return host; }
    platform::SandboxDevice& Device() { return *device; }

private:
    engine::Application host;
    std::shared_ptr<platform::SandboxDevice> device;
};

}  // namespace quorvex::app
