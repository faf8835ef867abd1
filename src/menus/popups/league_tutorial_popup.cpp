/*
 * Shrinks the steps to nothing, scales the popup in, then grows the steps one by one.
 */
#include "menus/popups/league_tutorial_popup.h"

#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void LeagueTutorialPopup::OnAwake() {
    OpenOn(PopUpGroup::ShowLeagueTutorialPopup());
    CloseOn(*parts.closeButton);
}

void LeagueTutorialPopup::PopUpPage() {
    for (const auto& step : parts.objectsToAnimate) {
        // A tween left from an earlier showing would overwrite the zero scale set next.
        KillTweens(*step);
        step->scale = Vec2{0};
    }
    ScaleIn();
    StartRoutine(RevealSteps());
}

Task<> LeagueTutorialPopup::RevealSteps() {
    constexpr float kStepSeconds = 0.5f;
    co_await WaitForSeconds(kSeconds);
    for (const auto& step : parts.objectsToAnimate) {
        // Each step waits for the one before, so three steps take 1.5 seconds after the opening
        // wait.
        co_await tween::Scale(*step, 1, kStepSeconds).SetEase(Ease::OutBack);
    }
}

}  // namespace quorvex::menus
