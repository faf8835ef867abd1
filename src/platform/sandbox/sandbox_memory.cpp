/*
 * Keeps one JSON document per file. Reading hands the parsed document to a callback, and saving
 * writes a draft beside the file and then renames it over the old one.
 */
#include "platform/sandbox/sandbox_memory.h"

#include <fstream>

#include "engine/engine.h"

namespace quorvex::platform {

SandboxMemory::SandboxMemory(std::string_view fileName) : path(App().dataFolder.Path() / fileName) {}

void SandboxMemory::Read(const std::function<void(const nlohmann::json&)>& take) const {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return;
    // The conversion in `take` is covered too, so valid JSON of the wrong shape is also set aside.
    try {
        take(nlohmann::json::parse(std::ifstream(path)));
    } catch (const std::exception& error) {
        const auto aside = std::filesystem::path(path) += ".unreadable";
        LogError("{} cannot be read and is kept as {}: {}", path.string(), aside.filename().string(), error.what());
        // Moved away so that the next Save does not overwrite the unreadable content.
        std::filesystem::rename(path, aside, ignored);
    }
}

bool SandboxMemory::Save(const nlohmann::json& state) const {
    const auto draft = std::filesystem::path(path) += ".new";
    std::ofstream file(draft);
    file << state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closing writes out what is buffered, so a late write error still keeps the draft from
    // replacing the good file.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;
    LogError("{} cannot be written", path.string());
    return false;
}

}  // namespace quorvex::platform
