#pragma once

#include <filesystem>
#include <random>

#include <fmt/format.h>

namespace quorvex::bench {

/// A data folder for one measurement, so that the player's own is never touched.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("quorvex-bench-{:08x}", std::random_device()());
};

}  // namespace quorvex::bench
