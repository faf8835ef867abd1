#pragma once

#include <string>

#include "engine/application.h"

namespace quorvex::app {

/// How one run of the game is set up, by a command line or a test.
struct GameOptions {
    engine::ApplicationOptions host;
    std::string locale = "en";
    std::string deviceId = "quorvex-test-device";
    bool online = true;
    /// Without a server the embedded backend answers.
    std::string serverUrl, serverKey;
    /// A developer's scene to open in place of the splash.
    std::string scene;
    bool debugConsole = false;
    /// Whether links reach the desktop's browser. Otherwise they are only logged.
    bool opensLinks = false;
};

}  // namespace quorvex::app
