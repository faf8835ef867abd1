#pragma once

#include <functional>
#include <optional>

#include "core/localization/localization_contents.h"
#include "level_ui/tutorial/lift.h"

namespace quorvex::level_ui {

/// Teaches one button at a time: it dims the screen, lifts the button out of the dark and points at it. Between steps
/// the dimming is clear but still takes all touches, so that the player cannot run ahead.
class TutorialHand final : public Component {
public:
    struct Setup {
        Handle<Canvas> canvas;
        Handle<Image> fader;
        /// Inactive, with its pivot on the spot that it points at.
        Handle<Node> hand;
        /// Goes with the hand, and marks a button that fits inside it.
        Handle<Node> ring;
        /// Nearer than this to the bottom of the screen, it reaches in from above.
        float handLength = 0;
        /// Inactive, and holds the text.
        Handle<Node> instruction;
        Handle<Label> tutorialText;
        /// Inactive.
        Handle<Button> skipButton;
    };

    struct Pointing {
        std::optional<core::LocalizationContents> text;
        /// The hand reaches in from below and from the right, unless these mirror it.
        bool left = false, up = false;
        bool fade = true;
        /// Off when the next step follows at once, so that the hand glides there.
        bool closeAfter = true;
        /// What to point at, if not the button's own pivot.
        Handle<Node> point;
    };

    explicit TutorialHand(Setup setup) : parts(std::move(setup)) {}

    /// Starts a step, which ends when the button is pressed. `afterAction` runs after the button's own listeners.
    void PointWithHand(Button& button, const Pointing& pointing, std::function<void()> afterAction = {});
    bool IsPointing() const { return pointedPanel.has_value(); }

    /// Shows the skip button after a moment. It keeps to `position`, a point of the world.
    void InitSkipButton(std::function<Vec2()> position, std::function<void()> action);
    void EnableDisableSkipButton(bool on) const { parts.skipButton->SetActive(on); }
    void BlockTouches(bool on) const { parts.fader->blocksTouches = on; }

    /// Drops the step, gives the screen back at once, and deactivates itself when it has faded.
    void FinishTutorial();

private:
    void OnLateUpdate() override;

    void PointHandAndAnim(Vec2 targetHandScale);
    void EndStep(bool closeHand);
    Tween FadeTo(float alpha) const;

    Setup parts;
    std::optional<Lift> pointedPanel;
    Subscription press;
    Handle<Node> target;
    /// From the target to the hand, while that glides.
    Vec2 lag{0};
    std::function<Vec2()> skipButtonPosition;
};

}  // namespace quorvex::level_ui
