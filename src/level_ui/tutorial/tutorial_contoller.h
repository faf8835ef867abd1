#pragma once

#include <vector>

#include "gameplay/level/main_level_component.h"
#include "level_ui/keyboard/keyboard_manager.h"
#include "level_ui/tutorial/tutorial_hand.h"

namespace quorvex::level_ui {

/// Leads a new player by the hand through the first level: two spins, two consonants and the guess. On any other level
/// it removes itself.
class TutorialContoller final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        Template<TutorialHand> tutorialHandPrefab;
        Handle<Button> spinButton, guessButton, checkGuessButton;
        Handle<KeyboardManager> keyboardManager;
        /// The skip button lies above or below this, level with the burger button.
        Handle<Node> skipButtonRefPos;
    };

    explicit TutorialContoller(Setup setup) : parts(std::move(setup)) {}

private:
    struct Step {
        /// The hand waits until the level asks for this.
        gameplay::TurnStep due;
        Handle<Button> target;
        TutorialHand::Pointing pointing;
    };

    void OnCreate() override;

    void Begin();
    /// The keys of the language's tutorial letters, in their order.
    std::vector<Handle<Button>> FindTutorialButtons() const;
    /// None when a key is missing, which leaves the skip button as the way on.
    std::vector<Step> Steps() const;
    Task<> Guide();
    void LeaveWheelToPlayer(bool spinning) const;
    void Skip() const;
    void Finish();

    Setup parts;
    Handle<TutorialHand> tutorialHand;
};

}  // namespace quorvex::level_ui
