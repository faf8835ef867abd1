#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// For outlines, in place of black.
inline constexpr Color kInk = Color::Hex(0x1E0B42);
inline constexpr Color kNight = Color::Hex(0x120733);
inline constexpr Color kIndigo = Color::Hex(0x2C1678);
inline constexpr Color kViolet = Color::Hex(0x8B55F5);
inline constexpr Color kLilac = Color::Hex(0xCDB8FF);
inline constexpr Color kVelvet = Color::Hex(0xD62F92);
inline constexpr Color kGold = Color::Hex(0xFFC62E);
inline constexpr Color kPaleGold = Color::Hex(0xFFF08A);
inline constexpr Color kCream = Color::Hex(0xFFF6DF);
inline constexpr Color kGreen = Color::Hex(0x5FD42F);
inline constexpr Color kCoral = Color::Hex(0xFF5A64);
inline constexpr Color kBlue = Color::Hex(0x2FA4FF);
inline constexpr Color kGem = Color::Hex(0x3FE0F5);
/// Letters on tiles and keys, and running text on a cream card.
inline constexpr Color kLetterInk = Color::Hex(0x2A1170), kCardInk = Color::Hex(0x3A1A96);
inline constexpr Color kVeil = Color::Hex(0x0C0428, 0.8f);

/// A set of colours with one meaning.
struct Family {
    /// As it appears in the names of sprites.
    std::string_view name;
    Color top, middle, bottom, lip, outline;

    bool operator==(const Family& other) const { return name == other.name; }
};

// clang-format off
/// Go, pay, the player's own.
inline constexpr Family Green{"green", Color::Hex(0xB4F750), kGreen, Color::Hex(0x36B023), Color::Hex(0x1C7A22), Color::Hex(0x11501C)};
/// A vowel, an ad.
inline constexpr Family Blue{"blue", Color::Hex(0x7FE0FF), kBlue, Color::Hex(0x2479F0), Color::Hex(0x1A48B0), Color::Hex(0x132A78)};
/// Neutral, menus.
inline constexpr Family Violet{"violet", Color::Hex(0xBC92FF), kViolet, Color::Hex(0x6C39DE), Color::Hex(0x42209E), kLetterInk};
/// Danger, close, counts.
inline constexpr Family Coral{"coral", Color::Hex(0xFFA08F), kCoral, Color::Hex(0xE8354F), Color::Hex(0xA11745), Color::Hex(0x620C35)};
/// Money, trim, rewards.
inline constexpr Family Gold{"gold", kPaleGold, kGold, Color::Hex(0xFF9F1C), Color::Hex(0xBF5E0C), Color::Hex(0x6E2D08)};
/// Tiles, keys, cards. Its text is dark and has no outline.
inline constexpr Family Cream{"cream", Color{}, kCream, Color::Hex(0xFFE6B3), Color::Hex(0xD19A55), Color::Clear()};
/// Disabled.
inline constexpr Family Grey{"grey", Color::Hex(0xA9A3C6), Color::Hex(0x8A83AD), Color::Hex(0x766F9C), Color::Hex(0x4F4877), Color::Hex(0x3D3663)};
// clang-format on

/// The type scale.
inline constexpr float kHero = 120, kTitle = 80, kTile = 60, kButtonText = 56, kBody = 44, kCounter = 40, kCaption = 32;
inline constexpr float kSmallestText = 30;

/// From the screen's edge, between neighbours, and between groups.
inline constexpr float kMargin = 36, kGap = 24, kGroupGap = 48;
inline constexpr Vec2 kTouchArea{132};
/// The room inside a popup window.
inline constexpr float kContentWidth = 776;

}  // namespace quorvex::scenes::kit
