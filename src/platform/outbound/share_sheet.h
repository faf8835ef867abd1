#pragma once

#include <string>

namespace quorvex::platform {

/// The device's sheet for passing a text to another app. The game is paused while the player is away.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(std::string title, std::string text) = 0;
};

}  // namespace quorvex::platform
