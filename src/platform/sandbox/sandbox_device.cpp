/*
 * Answers the operating system's name with SDL's name for the host platform.
 */
#include "platform/sandbox/sandbox_device.h"

#include <SDL_platform.h>

namespace quorvex::platform {

std::string SandboxDevice::OperatingSystem() const {
    return SDL_GetPlatform();
}

}  // namespace quorvex::platform
