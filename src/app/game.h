#pragma once

#include <future>
#include <memory>

#include "app/game_options.h"
#include "engine/application.h"
#include "platform/sandbox/sandbox_device.h"

namespace quorvex::app {

/// The whole game, put together and waiting for its first frame. Destroying it quits as a player would.
class Game {
public:
    explicit Game(const GameOptions& options);

    /// Starts what the first frame would otherwise wait for, on threads of its own: reading the sprite table and
    /// starting the cipher. Call it once the display is up, while the window opens.
    void ReadAhead();

    engine::Application& Host() { return host; }
    platform::SandboxDevice& Device() { return *device; }

private:
    engine::Application host;
    std::shared_ptr<platform::SandboxDevice> device;
    std::future<void> cipherAhead;
};

}  // namespace quorvex::app
