/*
 * Switches a level's backdrop by mode and animates its spotlights when the level is won or lost.
 */
#include "gameplay/stage/bg_scene_controller.h"

namespace quorvex::gameplay {
namespace {

constexpr float kDimmerSeconds = 0.5f, kSweepDegrees = 18;

}  // namespace

void BGSceneController::ChangeBG(BG_Modes mode) const {
    stage.gameplayBG->SetActive(mode == BG_Modes::Gameplay);
    // Both wheel modes share one background and differ only in the sign.
    stage.slotwheelBG->SetActive(mode != BG_Modes::Gameplay);
    stage.goodLuckSign->SetActive(mode == BG_Modes::Slotwheel);
    stage.getRichSign->SetActive(mode == BG_Modes::LuckySlotWheel);
}

void BGSceneController::WinState() const {
    Random& dice = App().effectDice;
    for (const auto& spotlight : stage.spotlights) {
        tween::Recolor(*spotlight, dice.Pick(stage.winningColor), kDimmerSeconds);
        Node& beam = spotlight->GetNode();
        const float sweep = dice.Chance(50) ? kSweepDegrees : -kSweepDegrees;
        // A beam at 10 degrees swings to 28 or to -8 and back, without end. Random durations and
        // directions keep the beams from moving in unison.
        tween::Rotate(beam, beam.rotation + sweep, dice.Range(0.9f, 1.5f))
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void BGSceneController::FailState() const {
    for (const auto& spotlight : stage.spotlights) tween::Fade(*spotlight, 0, kDimmerSeconds);
    stage.skyEffect->Stop();
}

}  // namespace quorvex::gameplay
