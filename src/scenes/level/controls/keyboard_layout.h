#pragma once

#include "level_ui/keyboard/keyboard_manager.h"

namespace quorvex::scenes {

/// The height of the keyboard's instruction above the bottom edge, and how far the keyboard must drop to be gone.
inline constexpr float kKeyboardPromptY = 550, kKeyboardDrop = 680;

/// The keyboard of the current language, on the bottom edge of `panel` and as wide.
level_ui::KeyboardManager& BuildKeyboardLayout(Node& panel, std::string_view groundSprite = "ui/panel");

}  // namespace quorvex::scenes
