#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace quorvex::engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

/// The ready-made tweens. Each belongs to the node or component that it changes, and eases out-quad unless told.
namespace tween {

/// Moves a member of `owner`, or of something that lives as long, to a value.
template <typename T>
Tween Field(Object& owner, T& field, std::type_identity_t<T> to, float seconds) {
    return {owner, seconds,
            [&field, to] { return [&field, from = field, to](float t) { field = t == 1 ? to : Lerp(from, to, t); }; }};
}

Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
/// Calls once after a delay in game time.
Tween Call(Object& owner, float delay, std::function<void()> call);

/// These change `position`.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveBy(Node& node, Vec2 offset, float seconds);
/// One hop that rises `height` above the straight line.
Tween Jump(Node& node, Vec2 to, float height, float seconds);

/// These take points of the world.
Tween MoveWorld(Node& node, Vec2 to, float seconds);
Tween Bezier(Node& node, Vec2 firstControl, Vec2 secondControl, Vec2 to, float seconds);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// To an angle in degrees, through as many turns as that takes.
Tween Rotate(Node& node, float to, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);

/// A swing out and back that dies away and ends where it began. `vibrato` counts half swings a second, and
/// `elasticity` is how far each swings to the other side.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// An uneven tremble that dies away and ends where it began.
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato = 10);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Recolor(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float amount, float seconds);

}  // namespace tween
}  // namespace quorvex::engine
