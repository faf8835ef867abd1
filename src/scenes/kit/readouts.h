#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/text.h"

namespace quorvex::scenes::kit {

/// A label on a ground of its own. Place `node`; the label follows its size.
struct Plate {
    Node& node;
    Piece<Label> label;
};

struct CounterParts {
    Node& node;
    Piece<Image> icon;
    Piece<Label> label;
    /// Null unless it was asked for.
    Piece<Image> plus;
};

struct ProgressParts {
    Node& node;
    /// Set or tween its `fillAmount`.
    Piece<Image> fill;
};

enum class Plus { Without, With };

/// A dark pill with an icon that overhangs its left end.
CounterParts Counter(Node& parent, std::string name, std::string_view icon, Plus plus = Plus::Without,
                     Vec2 size = {244, 88});
/// A coral count on its parent's top right corner. It widens for a long one.
Plate Badge(Node& parent, std::string name, const Words& words = "");
/// A heading with two tails.
Plate Ribbon(Node& parent, std::string name, const Words& words, float width = 640);
/// A tilted swallow-tail, for a bonus or a discount.
Plate Tag(Node& parent, std::string name, const Words& words, float width = 204);
/// A sign in a ring of lamps, Coral or Violet.
Plate Marquee(Node& parent, std::string name, const Words& words, const Family& family = Coral);
/// Wrapped text on a cream card. Its child "tail" points down from the middle.
Plate SpeechBubble(Node& parent, std::string name, const Words& words, Vec2 size);
/// Filled in Gold or Green.
ProgressParts ProgressBar(Node& parent, std::string name, Vec2 size, const Family& family = Gold);

}  // namespace quorvex::scenes::kit
