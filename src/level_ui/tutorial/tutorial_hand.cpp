/*
 * Runs a pointing step from start to press. PointWithHand lifts the button over the fader, aims
 * the hand and listens for the click; EndStep undoes this, and the emptied pointedPanel tells
 * callers that the step is over. While a target is set, OnLateUpdate places the hand at the target
 * plus a lag that shrinks to zero.
 */
#include "level_ui/tutorial/tutorial_hand.h"

#include "core/localization/localize_me.h"
#include "core/ui/pop_in_out.h"

namespace quorvex::level_ui {
namespace {

constexpr float kDimmed = 0.9f;
constexpr float kFadeSeconds = 0.5f, kGlideSeconds = 0.5f, kPopSeconds = 0.35f, kSkipButtonDelay = 0.5f;

}  // namespace

void TutorialHand::PointWithHand(Button& button, const Pointing& pointing, std::function<void()> afterAction) {
    // emplace destroys the former Lift first, so a button that is pointed at twice gets its own
    // order back before that is saved again.
    pointedPanel.emplace(button.GetNode(), *parts.canvas);
    if (pointing.fade) FadeTo(kDimmed);
    if (pointing.text) {
        core::LocalizeMe::Show(*parts.tutorialText, *pointing.text);
        core::PopIn(*parts.instruction, kPopSeconds);
    }
    target = pointing.point ? *pointing.point : button.GetNode();
    parts.ring->SetActive(button.GetNode().LocalRect().Size().x < parts.ring->size.x);
    // With the target at y -400, a hand 300 long and the stage's bottom at -540, -700 is below the
    // edge, so the hand is flipped to reach in from above.
    const bool noRoomBelow = target->WorldPosition().y - parts.handLength < App().screen.Stage().min.y;
    PointHandAndAnim({pointing.left ? -1 : 1, pointing.up || noRoomBelow ? -1 : 1});

    press.Cancel();
    // Copies closeAfter, as the reference to pointing may be gone by the time of the press.
    press = button.onClick.Subscribe(*this, [this, close = pointing.closeAfter, after = std::move(afterAction)] {
        EndStep(close);
        if (after) after();
    });
}

void TutorialHand::InitSkipButton(std::function<Vec2()> position, std::function<void()> action) {
    skipButtonPosition = std::move(position);
    parts.skipButton->onClick.Subscribe(*this, std::move(action));
    tween::Call(*parts.skipButton, kSkipButtonDelay, [this] { core::PopIn(parts.skipButton->GetNode(), kPopSeconds); });
}

void TutorialHand::FinishTutorial() {
    EndStep(true);
    BlockTouches(false);
    // Cancels a pop-in that is still waiting, which would bring the button back after it is
    // hidden.
    KillTweens(*parts.skipButton);
    EnableDisableSkipButton(false);
    FadeTo(0).OnComplete(*this, [this] { SetActive(false); });
}

// Panels slide, the banner comes and goes and the window changes size, so places are looked up on every frame.
void TutorialHand::OnLateUpdate() {
    if (target) parts.hand->SetWorldPosition(target->WorldPosition() + lag);
    if (skipButtonPosition) parts.skipButton->GetNode().SetWorldPosition(skipButtonPosition());
}

void TutorialHand::PointHandAndAnim(Vec2 targetHandScale) {
    Node& hand = *parts.hand;
    KillTweens(hand);
    if (hand.IsActive()) {
        // A hand at x 100 with its target at 400 starts with a lag of -300, so it does not jump
        // and still arrives if the target moves.
        lag = hand.WorldPosition() - target->WorldPosition();
        tween::Field(hand, lag, Vec2{0}, kGlideSeconds);
    } else {
        lag = hand.scale = Vec2{0};
        hand.SetActive(true);
    }
    tween::Scale(hand, targetHandScale, kPopSeconds).SetEase(Ease::OutBack);
}

void TutorialHand::EndStep(bool closeHand) {
    press.Cancel();
    pointedPanel.reset();
    target = nullptr;
    parts.instruction->SetActive(false);
    FadeTo(0);
    if (closeHand) core::PopOut(*parts.hand, kPopSeconds);
}

Tween TutorialHand::FadeTo(float alpha) const {
    KillTweens(*parts.fader);
    return tween::Fade(*parts.fader, alpha, kFadeSeconds);
}

}  // namespace quorvex::level_ui
