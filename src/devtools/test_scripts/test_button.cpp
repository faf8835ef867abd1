/*
 * Runs the commands behind the test buttons: one logs, one turns the wheel, and one changes the
 * speed of the tweens that are playing.
 */
#include "devtools/test_scripts/test_button.h"

namespace quorvex::devtools {
namespace {

constexpr float kTimeScaleSeconds = 0.25f;

// Gathers the tweens of the application's own lifetime object, then those of each node in the tree
// and of its components. Paused ones are left out.
std::vector<std::shared_ptr<Animation>> PlayingAnimations() {
    auto playing = App().animator.Of(App().lifetime);
    const auto collect = [&](const Object& target) {
        std::ranges::copy(App().animator.Of(target), std::back_inserter(playing));
    };
    App().scenes.Tree().Visit([&](Node& node) {
        collect(node);
        for (const auto& component : node.Components()) collect(*component);
    });
    std::erase_if(playing, [](const auto& animation) { return animation->paused; });
    return playing;
}

}  // namespace

void TestButton::GetNames() const {
    for (const auto& control : App().scenes.Tree().GetAllInChildren<Control>()) {
        if (control->IsActiveAndEnabled()) LogInfo("{}", control->GetNode().name);
    }
}

void TestButton::Spin() const {
    Node& wheel = *settings.wheel;
    // The angle and speed give the duration, so 900 degrees at 180 a second take 5 seconds. A
    // negative angle turns the other way, and std::abs keeps its duration positive.
    tween::Rotate(wheel, wheel.rotation + settings.spinAngle, std::abs(settings.spinAngle) / settings.spinSpeed);
}

void TestButton::TimeScale() {
    for (const auto& animation : PlayingAnimations()) {
        // The list was complete before the first of these easing tweens began, so a press does not
        // speed up its own. The lambda holds a shared_ptr, which keeps the animation valid even if
        // it ends before the easing does.
        tween::Value(*this, animation->timeScale, settings.tweenTimescale, kTimeScaleSeconds,
                     [animation](float scale) { animation->timeScale = scale; });
    }
}

}  // namespace quorvex::devtools
