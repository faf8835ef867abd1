/*
 * Moves the strip of turn buttons and boosters, writes the line that describes a move, and runs
 * the big green button. Strip moves go through the one tween kept in extension, whose completion
 * finishes the work on the spin bar. The green button starts as the check for a typed guess: it
 * pops in when a guess is asked for and goes away on a result, a timeout, a new round or the end
 * of the level. A call through the bus can later give it another action, place and label.
 */
#include "level_ui/bottom/bottom_button_panel.h"

#include "core/localization/localization_manager.h"
#include "core/ui/pop_in_out.h"
#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::level_ui {
namespace {

using core::LocalizationContents;
using core::LocalizationManager;

constexpr float kExtendSeconds = 0.35f, kPopInSeconds = 0.25f, kPopOutSeconds = 0.15f;
constexpr float kDescriptionRestSeconds = 2;

}  // namespace

// The anchor and the text colour are taken from the built nodes, so the strip must still be
// retracted and the text unhighlighted here.
BottomButtonPanel::BottomButtonPanel(Setup setup)
    : panel(std::move(setup)),
      slider(*panel.rectTransform, panel.hidingDrop, {.seconds = 0.5f, .showEase = Ease::InBack}),
      firstAnchorMax(panel.rectTransform->anchorMax),
      unhighlightedColor(panel.bottomDescriptionText.label->color) {}

void BottomButtonPanel::OnCreate() {
    Bus().EnableBottomBigGreenButton = std::bind_front(&BottomButtonPanel::EnableBottomBigGreenButton, this);
    ActivateBottomDescriptionButton(false);
    panel.checkGuessButton->SetInteractable(false);
    panel.checkGuessButton->onClick.Subscribe(*this, &BottomButtonPanel::CheckGuess);

    auto& events = Events();
    events.GuessButtonPressedEvent.Subscribe(*this, [this] { AppearBigGreenButton(true); });
    const auto putAwayOn = [this](auto&... ends) {
        (ends.Subscribe(*this, &BottomButtonPanel::PutBigGreenButtonAway), ...);
    };
    putAwayOn(events.GuessCheckResult, events.TimeIsUpEvent, events.NextRoundEvent, events.WinEvent, events.FailEvent);
    gameplay::TweenAccelerateManager::OnTweenAccelerationChanged().Subscribe(
        *this, &BottomButtonPanel::OnTweenAccelerationChanged);
}

// Comparing the direction with the flag gives each bar its state: ExtendPanel(false, false) makes
// spinBar true, so the spin bar shows while the strip goes down.
void BottomButtonPanel::ExtendPanel(bool up, bool spinBarFollows, bool boosterBarFollows) {
    const bool spinBar = up == spinBarFollows;
    const auto showBar = [this, spinBar] { panel.spinButtonsBar->EnablePanel(spinBar); };
    const auto activateBar = [this, spinBar] { panel.spinButtonsBar->ActivateButtons({spinBar, spinBar, spinBar}); };
    EnableBoosterBar(up == boosterBarFollows);

    Node& strip = *panel.rectTransform;
    // A slide still under way must end first, or two tweens would write the same anchor and the
    // older completion could set the bar for the direction just left.
    extension.Kill();
    extension = tween::Field(strip, strip.anchorMax, up ? panel.extendedAnchorMax : firstAnchorMax, kExtendSeconds);
    // The buttons work only while the strip stands still.
    if (up) {
        // A bar that follows is shown before the rise and hidden only after the descent, so it
        // stays in view for the whole slide.
        showBar();
        SetBottomDescriptionText({});
        extension.OnComplete(*this, activateBar);
    } else {
        activateBar();
        extension.OnComplete(*this, showBar);
    }
}

// Hiding also retracts the strip and empties the line; showing leaves both as they are.
void BottomButtonPanel::EnableDisablePanel(bool on) {
    slider.Show(on);
    if (on) return;
    ExtendPanel(false);
    SetBottomDescriptionText({});
}

// Resets the colour too, so a highlight from a sped-up turn does not carry over to the next text.
void BottomButtonPanel::SetBottomDescriptionText(std::string_view text) const {
    panel.bottomDescriptionText.SetText(text);
    panel.bottomDescriptionText.label->color = unhighlightedColor;
}

void BottomButtonPanel::SetBottomDescriptionWithResult(const gameplay::CheckResult& result) const {
    if (result.boardMatchedSockets.empty()) {
        return SetBottomDescriptionText(LocalizationManager::Text(LocalizationContents::RESULT_TEXT, result.letter));
    }
    SetBottomDescriptionText(result.TotalScore() == 0 ? "" : fmt::format("{}<sprite=icon/coin>", result.TotalScore()));
}

// Clearing first drops the previous action together with its rest handler, so repeated calls do
// not pile up. An empty action is allowed and leaves the tap without one.
void BottomButtonPanel::SetBottomDescriptionButtonListener(std::function<void()> action, bool deactivateOnClick) {
    core::TarvelButton& button = *panel.bottomDescriptionButton;
    button.SetNormalState();
    button.onClick.Clear();
    if (action) button.onClick.Subscribe(*this, std::move(action));
    if (!deactivateOnClick) return;
    button.onClick.Subscribe(*this, [this] {
        ActivateBottomDescriptionButton(false);
        tween::Call(*this, kDescriptionRestSeconds, [this] { ActivateBottomDescriptionButton(true); });
    });
}

// Without an action only the label and the interactable state change, and the guess check stays
// subscribed. With one, the old handlers go first, so a press no longer sends a guess.
void BottomButtonPanel::EnableBottomBigGreenButton(bool interactable, const std::string& label,
                                                   std::function<void()> action) {
    core::TarvelButton& button = *panel.checkGuessButton;
    if (action) {
        button.onClick.Clear();
        button.onClick.Subscribe(*this, std::move(action));
        button.GetNode().position = panel.continuePosition;
        AppearBigGreenButton(true);
    }
    button.SetInteractable(interactable);
    panel.checkGuessButtonText->SetText(label);
}

void BottomButtonPanel::AppearBigGreenButton(bool on) const {
    Node& button = panel.checkGuessButton->GetNode();
    on ? core::PopIn(button, kPopInSeconds) : core::PopOut(button, kPopOutSeconds, Ease::OutQuad);
}

void BottomButtonPanel::PutBigGreenButtonAway() const {
    panel.checkGuessButton->SetInteractable(false);
    AppearBigGreenButton(false);
}

void BottomButtonPanel::CheckGuess() const {
    if (!Bus().AcceptsKeys(core::KeyboardMode::TextInput)) return;
    // Turned off before the event goes out, so a second press cannot send the same guess again.
    panel.checkGuessButton->SetInteractable(false);
    Events().KeyboardButtonPressedEvent.Raise({}, core::KeyboardMode::TextInput, core::ButtonType::Guess);
}

// Reacts only outside the player's turn: a speed above 1 highlights the line and makes it pulse,
// and 1 or less just restores the colour.
void BottomButtonPanel::OnTweenAccelerationChanged(float speed) const {
    if (Level().IsPlayersTurn()) return;
    Label& description = *panel.bottomDescriptionText.label;
    description.color = speed > 1 ? panel.highlightedColor : unhighlightedColor;
    if (speed <= 1) return;
    Node& node = description.GetNode();
    KillTweens(node);
    Sequence(node).Append(tween::Scale(node, 0.9f, 0.1f)).Append(tween::Scale(node, 1, 0.05f));
}

}  // namespace quorvex::level_ui
