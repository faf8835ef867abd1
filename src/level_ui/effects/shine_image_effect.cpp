/*
 * Runs an endless routine of gleam sweeps, restarted from the beginning by each EffectStart.
 */
#include "level_ui/effects/shine_image_effect.h"

#include <cmath>
#include <numbers>

namespace quorvex::level_ui {

void ShineImageEffect::EffectStart(bool on) {
    wanted = on;
    StopAllRoutines();
    shine.gleam->SetActive(on);
    // On an inactive node only the wish is kept, and OnEnable comes back here with it.
    if (on && IsActiveAndEnabled()) StartRoutine(Shine());
}

Task<> ShineImageEffect::Shine() const {
    while (true) co_await ShineOnePass();
}

Task<> ShineImageEffect::ShineOnePass() const {
    const Vec2 from = shine.initialScrollPos, to = shine.lastScrollPos;
    const float x = App().effectDice.Range(from.x, to.x);
    float progress = 0;
    while (progress < 1) {
        shine.gleam->GetNode().position = {x, std::lerp(from.y, to.y, progress)};
        // Half a sine wave: clear at 0, full at 0.5 and nearly clear again at 1, so the jump to
        // the next x goes unseen.
        shine.gleam->tint.a = std::sin(progress * std::numbers::pi_v<float>);
        co_await NextFrame();
        progress += App().clock.DeltaTime() / shine.shineDureation;
    }
}

}  // namespace quorvex::level_ui
