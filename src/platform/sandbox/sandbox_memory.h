#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorvex::platform {

/// What a stand-in's service remembers between runs. It is a JSON file in the data folder rather than a preference,
/// because a real service's records neither vanish with the game's saves nor commit together with them.
class SandboxMemory {
public:
    explicit SandboxMemory(std::string_view fileName);

    /// Without a file, a fresh `State`. An unreadable file is reported and set aside.
    template <typename State>
    State Load() const {
        State state;
        Read([&](const nlohmann::json& stored) { state = stored.get<State>(); });
        return state;
    }

    /// Replaces the file in one step. A failure is logged.
    bool Save(const nlohmann::json& state) const;

private:
    void Read(const std::function<void(const nlohmann::json&)>& take) const;

    std::filesystem::path path;
};

}  // namespace quorvex::platform
