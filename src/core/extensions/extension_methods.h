#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/engine.h"

/// Small conveniences on plain values and on the engine's types.
namespace quorvex::core::ExtensionMethods {

/// From one range onto another. The inverse forms run from `targetMax` down to `targetMin`.
float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);

/// Add or take whole turns until the angle lies in 0..360, or in -180..180, both ends included.
float ClampAngle0360(float angle);
float ClampAngle_180(float angle);

/// Anticlockwise.
Vec2 Rotate(Vec2 vector, float degrees);
Vec2 RadianToVector2(float radian);
Vec2 DegreeToVector2(float degree);

/// Copies in which each part that is given replaces the old one.
using Part = std::optional<float>;
Color Set(Color color, Part r, Part g = {}, Part b = {}, Part a = {});
Vec2 Set(Vec2 vector, Part x, Part y = {});
glm::vec3 Set(glm::vec3 vector, Part x, Part y = {}, Part z = {});
glm::vec3 SetNoDepth(glm::vec3 vector, Part x, Part y = {});

Vec2 ScreenToCanvasPoint(const Node& canvas, Vec2 screenPoint, bool isScreenSpace);

/// Keeps an amount short: 999999 stays, a million is "1000K" and a billion "1000M".
std::string KiloFormat(std::int64_t num);
/// Reads "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA". Anything else is white.
Color HexadecimalToColor(std::string_view hexa);

/// A copy of one element, each as likely as the next. Throws when there is none.
template <std::ranges::forward_range Source>
std::ranges::range_value_t<Source> Random(Source&& source, engine::Random& dice = App().dice) {
    const auto count = static_cast<int>(std::ranges::distance(source));
    if (count == 0) throw std::out_of_range("Empty source is not supported.");
    return *std::ranges::next(std::ranges::begin(source), dice.Range(0, count));
}

/// For an enumeration that counts from zero up to `last`.
template <typename Enum>
Enum RandomEnum(Enum last, engine::Random& dice = App().dice) {
    static_assert(std::is_enum_v<Enum>, "random enum variable is not an enum");
    return static_cast<Enum>(dice.Range(0, static_cast<int>(last) + 1));
}

/// The action takes the event's arguments, and runs at the next raise only.
template <typename Action, typename... Args>
void AddListenerOnce(Event<Args...>& event, Object& owner, Action action) {
    const auto subscription = std::make_shared<Subscription>();
    *subscription = event.Subscribe(owner, [subscription, action = std::move(action)](Args&... args) mutable {
        subscription->Cancel();
        action(args...);
    });
}

/// Makes the action the event's only listener.
void SetListener(Event<>& clickEvent, Object& owner, std::function<void()> action);
Promise<bool> WaitForClick(Button& button);

/// These run as routines of `mono`, so they stop when its node is deactivated. The first waits in game time.
TaskHandle WaitAndDo(Component& mono, float waitTime, std::function<void()> action);
TaskHandle WaitAndDoRT(Component& mono, float waitTime, std::function<void()> action);
TaskHandle WaitAndDoAfter(Component& mono, std::function<bool()> predicate, std::function<void()> action);
/// Something to `co_await`, which is over at once when `mono` is gone.
TaskHandle WaitAsync(Handle<Component> mono, float seconds);

/// Hides one node and shows the other, when both exist.
void ReplaceWith(Handle<Node> go, Handle<Node> other);

void SetSpriteNativeSize(Image& image);
void SetSpriteNativeSize(Image& image, std::string_view spriteName);

/// Shows the node, grows it from nothing to `topScale`, and lets it settle.
void PopUpAnim(Node& node, float ascensionTime, float topScale, float decensionTime, float lasScale,
               std::function<void()> afterPopUpCallback = {});

enum class PathType { Linear, CatmullRom };

/// Moves `position` from where it is through the points, at an even pace before easing. A curve is cut into
/// `resolution` straight pieces between two points.
Tween DOAnchorPosPath(Node& target, std::vector<Vec2> path, float duration, PathType pathType = PathType::Linear,
                      int resolution = 10);

}  // namespace quorvex::core::ExtensionMethods
