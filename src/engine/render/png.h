#pragma once

#include <filesystem>

#include "engine/render/sdl.h"

namespace quorvex::engine {

/// Reads a PNG file into RGBA pixels, as they are stored. Throws, naming the file, when it cannot.
SdlSurface ReadPng(const std::filesystem::path& file);
/// Writes any surface as an RGBA PNG file. Throws, naming the file, when it cannot.
void WritePng(SDL_Surface& picture, const std::filesystem::path& file);

}  // namespace quorvex::engine
