/*
 * Builds the ready-made tweens. Most pass a begin function that runs once the delay is over,
 * captures the value found then, and returns the driver that writes the field at each step.
 * Drivers hold references into their target, which is why the target passed to Tween must be the
 * object that owns the field: the animation stops driving once it dies. Shapes that carry their
 * own curve set a linear ease, since the default would distort them.
 */
#include "engine/tween/tweens.h"

#include "engine/application.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quorvex::engine::tween {
namespace {

/// Offsets a field by `amount` times a wave that dies away; `backSwing` scales the wave's negative half.
template <typename T>
Tween Oscillate(Node& node, T& field, T amount, float seconds, int vibrato, float backSwing, float unevenness) {
    // Counts half waves, at least one: a vibrato of 10 over 0.5 s gives 5. A whole number makes
    // the sine end at zero.
    const float swings = std::max(std::round(static_cast<float>(vibrato) * seconds), 1.f);
    // Drawn once per tween, so its loops repeat the same shake. Even waves draw nothing from the
    // dice.
    const float phase = unevenness > 0 ? App().effectDice.Range(0.f, Radians(360)) : 0;
    const auto wave = [=](float t) {
        const float angle = t * swings * Radians(180);
        // A slower sine lowers the peaks irregularly; with an unevenness of 0.5 they keep between
        // half and all of their height.
        const float swing = std::sin(angle) * (1 - unevenness * std::abs(std::sin(angle * 0.37f + phase)));
        // Stays at 1 up to the first peak, then falls evenly to 0. With 5 swings it is 1 at t =
        // 0.1, 0.5 at t = 0.55 and 0 at the end.
        const float decay = std::min((1 - t) / (1 - 0.5f / swings), 1.f);
        return (swing < 0 ? swing * backSwing : swing) * decay;
    };
    // Each step writes rest plus an offset, so nothing accumulates and the field ends where it
    // began.
    const auto begin = [=, &field] { return [=, &field, rest = field](float t) { field = rest + amount * wave(t); }; };
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

constexpr float kShakeUnevenness = 0.5f;

}  // namespace

Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // Lerp may round, so the end value is passed on exactly.
    return {owner, seconds, [=] { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; }};
}

Tween Call(Object& owner, float delay, std::function<void()> call) {
    // The delay serves as the duration, so Elapsed counts it and a SetDelay would add to it.
    return Tween(owner, delay, nullptr).OnComplete(owner, std::move(call));
}

Tween Move(Node& node, Vec2 to, float seconds) {
    return Field(node, node.position, to, seconds);
}

// Drives x alone, so it can run beside MoveY without either overwriting the other.
Tween MoveX(Node& node, float to, float seconds) {
    return Field(node, node.position.x, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return Field(node, node.position.y, to, seconds);
}

// The offset counts from where the node is when the tween begins, so two of these in a sequence
// add up.
Tween MoveBy(Node& node, Vec2 offset, float seconds) {
    return {node, seconds,
            [=, &node] { return [=, &node, from = node.position](float t) { node.position = from + offset * t; }; }};
}

Tween Jump(Node& node, Vec2 to, float height, float seconds) {
    const auto begin = [=, &node] {
        return [=, &node, from = node.position](float t) {
            // The added parabola is 0 at both ends and peaks at height halfway; at t = 0.25 it is
            // three quarters of it.
            node.position = Lerp(from, to, t) + Vec2{0, 4 * height * t * (1 - t)};
        };
    };
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween MoveWorld(Node& node, Vec2 to, float seconds) {
    return {node, seconds, [=, &node] {
                return [=, &node, from = node.WorldPosition()](float t) { node.SetWorldPosition(Lerp(from, to, t)); };
            }};
}

Tween Bezier(Node& node, Vec2 firstControl, Vec2 secondControl, Vec2 to, float seconds) {
    return {node, seconds, [=, &node] {
                return [=, &node, from = node.WorldPosition()](float t) {
                    const float s = 1 - t;
                    // The cubic Bezier weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and
                    // 1/8. All four points are in world space.
                    node.SetWorldPosition(from * (s * s * s) + firstControl * (3 * s * s * t) +
                                          secondControl * (3 * s * t * t) + to * (t * t * t));
                };
            }};
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return Field(node, node.scale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to}, seconds);
}

Tween Rotate(Node& node, float to, float seconds) {
    return Field(node, node.rotation, to, seconds);
}

Tween Resize(Node& node, Vec2 to, float seconds) {
    return Field(node, node.size, to, seconds);
}

// Elasticity scales the swing opposite to the punch: 0 keeps the scale from passing its rest value
// on that side.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Oscillate(node, node.scale, punch, seconds, vibrato, elasticity, 0);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Oscillate(node, node.position, punch, seconds, vibrato, elasticity, 0);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato) {
    return Oscillate(node, node.position, strength, seconds, vibrato, 1, kShakeUnevenness);
}

Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato) {
    return Oscillate(node, node.rotation, degrees, seconds, vibrato, 1, kShakeUnevenness);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

// Alpha is part of the color, so a Fade of the same graphic at the same time would compete with
// this.
Tween Recolor(Graphic& graphic, Color to, float seconds) {
    return Field(graphic, graphic.color, to, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

}  // namespace quorvex::engine::tween
