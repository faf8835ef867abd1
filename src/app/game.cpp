/*
 * Puts the game together in one pass: the host, the device, the platform services, access to the
 * server, the scenes, and then the load of the first one. The services go in ahead of the scenes,
 * so that they are in place when the first scene loads.
 */
#include "app/game.h"

#include "app/platform_services.h"
#include "app/server_choice.h"
#include "core/save/crypto.h"
#include "devtools/console/console_screens.h"
#include "devtools/developer_scenes.h"
#include "devtools/test_scripts/idle_timer.h"
#include "engine/engine.h"
#include "scenes/scene_registry.h"

namespace quorvex::app {
namespace {

// Works on a copy, because the caller's options are const and the host needs the version when it
// is constructed.
ApplicationOptions WithVersion(ApplicationOptions options) {
    options.version = QUORVEX_VERSION;
    return options;
}

}  // namespace

Game::Game(const GameOptions& options)
    : host(WithVersion(options.host)),
      device(std::make_shared<platform::SandboxDevice>(options.deviceId, options.locale, options.online)) {
    Provide<platform::Device>(device);
    ProvidePlatformServices(options);
    Provide(std::make_shared<online::ServerAccess>(ChooseServer(options)));
    scenes::RegisterScenes(host.scenes);
    devtools::RegisterDeveloperScenes(host.scenes);
    if (options.debugConsole) devtools::InstallDebugConsole();
    host.scenes.Load(options.scene.empty() ? "Splash" : options.scene, LoadMode::Single)
        .Completed()
        .Subscribe(host.lifetime, devtools::IdleTimer::Init);
}

void Game::ReadAhead() {
    host.graphics.ReadSpritesAhead();
    // A second call finds the future valid and starts nothing. The future of `std::async` waits in
    // its destructor, so a Game that is destroyed early first lets this work finish.
    if (!cipherAhead.valid()) cipherAhead = std::async(std::launch::async, core::Crypto::Prepare);
}

}  // namespace quorvex::app
