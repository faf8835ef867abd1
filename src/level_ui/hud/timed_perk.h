#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>

#include "core/player/player_data.h"
#include "core/time/stored_date.h"

namespace quorvex::level_ui {

/// Something bought or won that lasts until a stored date. A date that is missing or unreadable has passed.
class TimedPerk {
public:
    explicit constexpr TimedPerk(std::string_view preferenceKey) : key(preferenceKey) {}

    /// Rounded up, and zero once it is over.
    std::chrono::seconds TimeLeft() const {
        const auto left = core::PlayerData::GetExpireDate(key) - App().clock.UtcNow();
        return std::max(std::chrono::ceil<std::chrono::seconds>(left), 0s);
    }
    bool IsRunning() const { return TimeLeft() > 0s; }

    /// Adds to the time that is left, if any.
    void Extend(std::chrono::minutes time) const {
        core::SaveStoredDate(key, std::max(core::PlayerData::GetExpireDate(key), App().clock.UtcNow()) + time);
    }

private:
    std::string_view key;
};

}  // namespace quorvex::level_ui
