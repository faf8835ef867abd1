#pragma once

#include <filesystem>
#include <string>

namespace quorvex::engine {

/// The full path of a built asset, found relative to the running program. Throws, naming it, when it is missing.
std::filesystem::path AssetPath(const std::filesystem::path& name);

std::string ReadAsset(const std::filesystem::path& name);

}  // namespace quorvex::engine
