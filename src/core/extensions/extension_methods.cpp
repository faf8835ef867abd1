/*
 * Computes on plain values and hands timed work to the engine as routines, listeners or tweens.
 * The clamped maps confine the results of the unclamped ones, and both angle clamps share one wrap
 * with a different lowest angle. The waiting helpers return a handle or promise at once, and the
 * work happens later. A path tween first builds its list of points, then finds a position by
 * distance travelled for each progress value.
 */
#include "core/extensions/extension_methods.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "core/runtime/coroutine_manager.h"
#include "engine/render/text/rich_text.h"

namespace quorvex::core::ExtensionMethods {
namespace {

constexpr float kTurn = 360;

/// Unlike std::clamp, it takes its ends in either order: the lower test wins.
float Confine(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

float WrapIntoTurnFrom(float lowest, float angle) {
    // Rounding up gives the fewest turns that reach the range. From 0, an angle of -30 needs one
    // turn and becomes 330, while 725 loses two and becomes 5.
    if (angle < lowest) return angle + kTurn * std::ceil((lowest - angle) / kTurn);
    if (angle > lowest + kTurn) return angle - kTurn * std::ceil((angle - lowest - kTurn) / kTurn);
    return angle;
}

Task<> DoWhen(std::function<bool()> predicate, std::function<void()> action) {
    co_await WaitUntil(std::move(predicate));
    action();
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int resolution) {
    // Indices beyond either end repeat the end point, so the first and last spans have the four
    // control points that the spline needs. The index is signed because it starts at -1.
    const auto at = [&](std::ptrdiff_t i) { return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)]; };
    std::vector<Vec2> curve;
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        for (int piece = 0; piece < resolution; ++piece) {
            // Each span adds its start but not its end, which the next span adds, so the last
            // point is appended after the loop. Three points at resolution 10 give 21.
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(piece) / float(resolution)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Walks the pieces by length, which keeps the pace even however the points are spaced. Through
// (0,0), (3,0), (3,4), half of length 7 is 3.5: the first piece uses up 3, and 0.5 of the next 4
// gives (3,0.5). A fraction of 1 or more skips the walk and lands exactly on the last point. The
// list must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    float left = length * fraction;
    for (std::size_t i = 1; i < points.size() && fraction < 1; ++i) {
        const float piece = glm::distance(points[i - 1], points[i]);
        // With a negative fraction, a piece of no length would pass the second test and be divided
        // by; the first test prevents that.
        if (piece > 0 && left < piece) return Lerp(points[i - 1], points[i], left / piece);
        left -= piece;
    }
    return points.back();
}

}  // namespace

float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    // The two base ends must differ, since their distance is the divisor. For example, 5 in 0..10
    // lands on 150 in 100..200.
    return Lerp(targetMin, targetMax, (baseCurrent - baseMin) / (baseMax - baseMin));
}

float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return Confine(Map(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return Lerp(targetMin, targetMax, 1 - (baseCurrent - baseMin) / (baseMax - baseMin));
}

float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return Confine(MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

float ClampAngle0360(float angle) {
    return WrapIntoTurnFrom(0, angle);
}

float ClampAngle_180(float angle) {
    return WrapIntoTurnFrom(-kTurn / 2, angle);
}

Vec2 Rotate(Vec2 vector, float degrees) {
    return Transform::From(Vec2{0}, degrees, Vec2{1}).Direction(vector);
}

Vec2 RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}

Vec2 DegreeToVector2(float degree) {
    return RadianToVector2(Radians(degree));
}

Color Set(Color color, Part r, Part g, Part b, Part a) {
    // An omitted part is empty, not zero, so passing 0 really sets 0.
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

Vec2 Set(Vec2 vector, Part x, Part y) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

glm::vec3 Set(glm::vec3 vector, Part x, Part y, Part z) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

glm::vec3 SetNoDepth(glm::vec3 vector, Part x, Part y) {
    return Set(vector, x, y, 0.f);
}

Vec2 ScreenToCanvasPoint(const Node& canvas, Vec2 screenPoint, bool isScreenSpace) {
    // Moves the origin from the screen's corner to its centre: on a 1080 by 1920 screen, (540,960)
    // becomes (0,0).
    if (isScreenSpace) return screenPoint - App().screen.PixelSize() / 2.f;
    // The horizontal scale serves both axes, so the canvas must be scaled evenly.
    return (screenPoint - canvas.position) / canvas.scale.x;
}

std::string KiloFormat(std::int64_t num) {
    // Division drops the remainder, so 1999999 reads "1999K". Negative amounts fail both tests and
    // are written in full.
    if (num >= 1'000'000'000) return fmt::format("{}M", num / 1'000'000);
    if (num >= 1'000'000) return fmt::format("{}K", num / 1'000);
    return fmt::to_string(num);
}

Color HexadecimalToColor(std::string_view hexa) {
    std::string full(hexa);
    // The sizes include the leading sign, which is kept while each digit is doubled: "#F80"
    // becomes "#FF8800".
    if (hexa.size() == 4 || hexa.size() == 5) {
        full.resize(1);
        for (const char digit : hexa.substr(1)) full.append(2, digit);
    }
    return ParseColor(full).value_or(Color{});
}

void SetListener(Event<>& clickEvent, Object& owner, std::function<void()> action) {
    clickEvent.Clear();
    clickEvent.Subscribe(owner, std::move(action));
}

Promise<bool> WaitForClick(Button& button) {
    Promise<bool> clicked;
    AddListenerOnce(button.onClick, button, [clicked] { clicked(true); });
    return clicked;
}

TaskHandle WaitAndDo(Component& mono, float waitTime, std::function<void()> action) {
    return WaitAndDoUtil::WaitAndDo(mono, waitTime, std::move(action));
}

TaskHandle WaitAndDoRT(Component& mono, float waitTime, std::function<void()> action) {
    return WaitAndDoUtil::WaitAndDoRealtime(mono, waitTime, std::move(action));
}

TaskHandle WaitAndDoAfter(Component& mono, std::function<bool()> predicate, std::function<void()> action) {
    return mono.StartRoutine(DoWhen(std::move(predicate), std::move(action)));
}

TaskHandle WaitAsync(Handle<Component> mono, float seconds) {
    return mono ? WaitAndDo(*mono, seconds, [] {}) : TaskHandle();
}

void ReplaceWith(Handle<Node> go, Handle<Node> other) {
    if (!go || !other) return;
    // Hiding comes first, so a node passed as both ends up shown.
    go->SetActive(false);
    other->SetActive(true);
}

void SetSpriteNativeSize(Image& image) {
    if (image.sprite) image.GetNode().size = image.sprite->size;
}

void SetSpriteNativeSize(Image& image, std::string_view spriteName) {
    image.SetSprite(spriteName);
    SetSpriteNativeSize(image);
}

void PopUpAnim(Node& node, float ascensionTime, float topScale, float decensionTime, float lasScale,
               std::function<void()> afterPopUpCallback) {
    // Shrunk before it is activated, so that it never shows at its old scale.
    node.scale = Vec2{0};
    node.SetActive(true);
    Sequence pop(node);
    pop.Append(tween::Scale(node, topScale, ascensionTime)).Append(tween::Scale(node, lasScale, decensionTime));
    if (afterPopUpCallback) pop.OnComplete(node, std::move(afterPopUpCallback));
}

Tween DOAnchorPosPath(Node& target, std::vector<Vec2> path, float duration, PathType pathType, int resolution) {
    const auto begin = [&target, path = std::move(path), pathType, resolution] {
        // The start is read when the tween begins, not when it is created. The stored path is
        // copied, so another beginning would find it unchanged.
        std::vector<Vec2> points = path;
        points.insert(points.begin(), target.position);
        // A resolution below 1 would leave just the final point, and the node would jump there.
        if (pathType == PathType::CatmullRom) points = Smoothed(points, std::max(resolution, 1));
        return [&target, points](float t) { target.position = PointAlong(points, t); };
    };
    return {target, duration, begin};
}

}  // namespace quorvex::core::ExtensionMethods
