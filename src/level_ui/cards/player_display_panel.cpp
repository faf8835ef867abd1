/*
 * Slides the panel of the player's move in and swaps the two windows on it, popping one in while
 * the other pops out. Nothing here takes the panel away by itself after a move.
 */
#include "level_ui/cards/player_display_panel.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::level_ui {
namespace {

constexpr float kMoveSeconds = 0.25f, kWrongGuessSeconds = 2;

void Pop(Node& window, bool on) {
    on ? core::PopIn(window, kMoveSeconds) : core::PopOut(window, kMoveSeconds);
}

}  // namespace

PlayerDisplayPanel::PlayerDisplayPanel(Setup parts)
    : panel(std::move(parts)), slider(*panel.rectTransform, panel.hidingDrop, {.seconds = kMoveSeconds}) {}

void PlayerDisplayPanel::EnablePlayerDisplayPanel(bool on) {
    // The slider counts as shown from the start of its way in, so a second call then leaves the
    // windows alone.
    if (on && !slider.IsShown()) {
        // The last move's window must not come back with the panel.
        panel.letterCard.GetNode().SetActive(false);
        panel.guessCheckResultDisplayImage->SetActive(false);
    }
    slider.Show(on);
}

void PlayerDisplayPanel::ShowPlayerLetterCheckResults(const gameplay::CheckResult& result) {
    // This has to come before the windows are popped in, because on a hidden panel it deactivates
    // both.
    EnablePlayerDisplayPanel(true);
    panel.letterCard.SetTexts(result);
    EnableLetterWindow(true);
    EnableIncorrectGuessWindow(false);
}

void PlayerDisplayPanel::EnableLetterWindow(bool on) const {
    Pop(panel.letterCard.GetNode(), on);
}

void PlayerDisplayPanel::EnableIncorrectGuessWindow(bool on) const {
    Pop(*panel.guessCheckResultDisplayImage, on);
}

void PlayerDisplayPanel::IncorrectGuessAnim(std::function<void()> then) {
    EnablePlayerDisplayPanel(true);
    EnableLetterWindow(false);
    EnableIncorrectGuessWindow(true);
    // The 2 seconds run from this call, so the 0.25 seconds of the pop are part of them.
    if (then) tween::Call(*this, kWrongGuessSeconds, std::move(then));
}

}  // namespace quorvex::level_ui
