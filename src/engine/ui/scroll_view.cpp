/*
 * Scrolls a content node along one axis in answer to drags, the wheel and calls. During a drag,
 * OnDrag sets the offset and OnLateUpdate measures the speed; after it, Glide uses that speed to
 * coast and springs the content back into range. Once constructed, the view changes the position
 * through MoveTo, which raises `scrolled` only when the offset differs.
 */
#include "engine/ui/scroll_view.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"

namespace quorvex::engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 10;
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothing = 20;
constexpr float kPullResistance = 0.55f;
constexpr float kWheelStep = 140;

}  // namespace

ScrollView::ScrollView(Setup setup) : content(std::move(setup.content)), axis(setup.axis), inertia(setup.inertia) {
    const bool vertical = axis == Axis::Vertical;
    content->pivot = vertical ? anchor::kTop : anchor::kLeft;
    content->anchorMin = vertical ? anchor::kTopLeft : anchor::kBottomLeft;
    content->anchorMax = vertical ? anchor::kTopRight : anchor::kTopLeft;
    (vertical ? content->size.x : content->size.y) = 0;
    content->position = Vec2{0};
}

void ScrollView::OnCreate() {
    GetNode().GetOrAdd<Mask>();
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

float ScrollView::Offset() const {
    return Along(content->position);
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view gives 0, which keeps the range of the clamps valid.
    return std::max(LengthOf(*content) - LengthOf(GetNode()), 0.f);
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

float ScrollView::OffsetToCenter(const Node& item, float beyond) const {
    const float away = AlongAt(GetNode().WorldRect().Center()) - AlongAt(item.WorldRect().Center());
    return std::clamp(Offset() + away + beyond, 0.f, MaxOffset());
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return (std::abs(direction.y) > std::abs(direction.x)) == (axis == Axis::Vertical);
}

void ScrollView::OnDragBegin(Vec2 world) {
    dragging = true;
    velocity = 0;
    // Starts from the present offset, so that the first speed measured holds no earlier movement.
    lastOffset = Offset();
    // Grabbing at 500 with an offset of 120 stores 380, so a finger moved to 530 asks for 150.
    grip = AlongAt(world) - Offset();
    dragBegan.Raise();
}

void ScrollView::OnDrag(Vec2 world) {
    const float wanted = AlongAt(world) - grip;
    const float inside = std::clamp(wanted, 0.f, MaxOffset());
    const float pull = (wanted - inside) * kPullResistance;
    // The pull nears the view's length but never reaches it: 200 past the end of a view 1000 long
    // becomes 110, then 110 / 1.11, about 99.
    MoveTo(inside + pull / (1 + std::abs(pull) / std::max(LengthOf(GetNode()), 1.f)));
}

void ScrollView::OnDragEnd(Vec2) {
    dragging = false;
    dragEnded.Raise();
    if (!inertia) velocity = 0;
}

void ScrollView::OnWheel(float notches) {
    if (axis == Axis::Vertical) SetOffset(Offset() - notches * kWheelStep);
}

void ScrollView::OnLateUpdate() {
    // The cap keeps a long frame from becoming one large jump, and the check below it prevents a
    // division by zero.
    const float seconds = std::min(App().clock.UnscaledDeltaTime(), Clock::kLongestFrame);
    if (seconds <= 0) return;
    if (!dragging) return Glide(seconds);
    const float speed = (Offset() - std::exchange(lastOffset, Offset())) / seconds;
    // Moves a third of the way to the new speed in a frame of 1/60 second, so a finger that rests
    // before letting go loses its fling.
    velocity = Lerp(velocity, speed, std::min(seconds * kSpeedSmoothing, 1.f));
}

void ScrollView::Glide(float seconds) {
    const float inside = std::clamp(Offset(), 0.f, MaxOffset());
    float beyond = Offset() - inside;
    if (beyond == 0 && velocity == 0) return;

    const float springLeft = std::exp(-kSpringRate * seconds);
    // Past an end, the speed dies at twice the spring's rate, so the spring soon wins.
    velocity *= beyond == 0 ? std::pow(kSpeedLeftAfterASecond, seconds) : springLeft * springLeft;
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // The decay alone would never arrive, so the last half unit snaps to the end once the speed is
    // 0.
    beyond = std::abs(beyond) < 0.5f && velocity == 0 ? 0 : beyond * springLeft;
    MoveTo(inside + beyond + velocity * seconds);
}

void ScrollView::MoveTo(float offset) {
    if (offset == Offset()) return;
    content->position = ContentPositionAt(offset);
    scrolled.Raise();
}

}  // namespace quorvex::engine
