/*
 * Finds files in the assets folder beside the program's own folder, and reads them whole as bytes.
 */
#include "engine/base/assets.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <SDL.h>

namespace quorvex::engine {

std::filesystem::path AssetPath(const std::filesystem::path& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path base = programFolder ? programFolder.get() : ".";
    // A program in /games/bin asking for sound/a.wav gets /games/assets/sound/a.wav. The base
    // falls back to the working directory when SDL cannot tell the program's folder.
    auto path = (base / ".." / "assets" / name).lexically_normal();
    if (!std::filesystem::exists(path)) throw std::runtime_error("Missing asset: " + path.string());
    return path;
}

std::string ReadAsset(const std::filesystem::path& name) {
    const auto path = AssetPath(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Unreadable asset: " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace quorvex::engine
