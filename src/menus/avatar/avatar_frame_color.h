#pragma once

#include <array>
#include <string_view>

namespace quorvex::menus {

/// The frames that a streak earns, in rising order. The numbers travel to the backend.
enum class AvatarFrameColorType { Silver, Green, Blue, Red, Gold, Platinium };

inline constexpr std::array<std::string_view, 6> kAvatarFrameColorNames = {"Silver", "Green", "Blue",
                                                                           "Red",    "Gold",  "Platinium"};

constexpr std::string_view NameOf(AvatarFrameColorType color) {
    return kAvatarFrameColorNames.at(static_cast<std::size_t>(color));
}

}  // namespace quorvex::menus
