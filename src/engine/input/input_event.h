#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace quorvex::engine {

/// One finger, or the mouse's main button.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    /// From the top left of the window.
    Vec2 pixel;
};

struct WheelEvent {
    float notches;
};

enum class Key { Back, Backspace, Enter, Console, Other };

struct KeyEvent {
    Key key;
};

struct TextEvent {
    std::string utf8;
};

/// All that a player can do. A list of these with their frames replays a game.
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace quorvex::engine
