#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "level_ui/common/caption.h"
#include "level_ui/turn/booster_bar.h"
#include "level_ui/turn/spin_buttons_bar.h"

namespace quorvex::level_ui {

/// The strip with the turn buttons and the boosters, the line that describes a move, and the big green button, which
/// checks a typed guess and later leads out of the level.
class BottomButtonPanel final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        /// Built retracted. The turn buttons hang from its top edge.
        Handle<Node> rectTransform;
        Vec2 extendedAnchorMax{1};
        float hidingDrop = 0;
        Handle<SpinButtonsBar> spinButtonsBar;
        Handle<BoosterBar> boosterBar;
        Caption bottomDescriptionText;
        /// Lies over the description.
        Handle<core::TarvelButton> bottomDescriptionButton;
        /// The description's colour while the turn is being skipped.
        Color highlightedColor;
        /// Inactive, at its place over the keyboard.
        Handle<core::TarvelButton> checkGuessButton;
        Handle<Label> checkGuessButtonText;
        Vec2 continuePosition{0};
    };

    explicit BottomButtonPanel(Setup setup);

    /// A bar that follows comes and goes with the strip; one that does not does the opposite.
    void ExtendPanel(bool up, bool spinBarFollows = true, bool boosterBarFollows = true);
    void EnableDisablePanel(bool on);
    void EnableBoosterBar(bool on) const { panel.boosterBar->EnablePanel(on); }

    void SetBottomDescriptionText(std::string_view text) const;
    void SetBottomDescriptionWithResult(const gameplay::CheckResult& result) const;
    /// Replaces what a tap on the description does. With the flag, the button rests for a moment after each tap.
    void SetBottomDescriptionButtonListener(std::function<void()> action, bool deactivateOnClick);
    void ActivateBottomDescriptionButton(bool on) const { panel.bottomDescriptionButton->SetInteractable(on); }

private:
    void OnCreate() override;
    void EnableBottomBigGreenButton(bool interactable, const std::string& label, std::function<void()> action);
    void AppearBigGreenButton(bool on) const;
    void PutBigGreenButtonAway() const;
    void CheckGuess() const;
    void OnTweenAccelerationChanged(float speed) const;

    Setup panel;
    Slider slider;
    Vec2 firstAnchorMax;
    Color unhighlightedColor;
    Tween extension;
};

}  // namespace quorvex::level_ui
