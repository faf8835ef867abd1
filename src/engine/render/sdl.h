#pragma once

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/library_handle.h"

namespace quorvex::engine {

using SdlSurface = LibraryHandle<SDL_Surface, SDL_FreeSurface>;

/// Throws with SDL's reason unless the call `succeeded`. `what` completes the sentence "Cannot ...".
inline void CheckSdl(bool succeeded, std::string_view what) {
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

}  // namespace quorvex::engine
