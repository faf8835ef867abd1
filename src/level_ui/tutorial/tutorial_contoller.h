#pragma once

#include <optional>
#include <vector>

#include "gameplay/level/main_level_component.h"
#include "level_ui/tutorial/tutorial_hand.h"

namespace quorvex::level_ui {

/// Leads a new player by the hand through the first level: two spins, two consonants and the guess. On any other level
/// it removes itself.
class TutorialContoller final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        Template<TutorialHand> tutorialHandPrefab;
        Handle<Button> spinButton, guessButton, checkGuessButton;
        /// The skip button lies above or below this, level with the burger button.
        Handle<Node> skipButtonRefPos;
    };

    explicit TutorialContoller(Setup setup) : parts(std::move(setup)) {}

    /// Null once the level has turned out to be an ordinary one.
    static TutorialContoller* Instance() { return Slot<Handle<TutorialContoller>>().Get(); }
    static bool IsTutorialON() { return Instance() && Instance()->tutorialHand; }

    /// The keys of the language's tutorial letters, in their order. Without five, Skip is the only way on.
    void SetTutorialButtons(const std::vector<Handle<Button>>& keys);

private:
    using Text = std::optional<core::LocalizationContents>;

    void OnCreate() override;
    void Begin();
    Task<> Guide();

    // The letters are only names: each language has its own on these keys.
    Task<> PointSpinButton(Text text);
    Task<> Point_L_Button(Text text);
    Task<> Point_S_Button();
    Task<> PointGuessButton();
    Task<> Point_I_Button();
    Task<> Point_C_Button();
    Task<> Point_H_Button();
    Task<> Point_CheckGuess_Button();
    /// Waits until the level asks for `due`, and then points until the button is pressed.
    Task<> Point(gameplay::TurnStep due, Handle<Button> target, TutorialHand::Pointing pointing);

    void LeaveWheelToPlayer(bool spinning) const;
    void Skip() const;
    void Finish();

    Setup parts;
    Handle<TutorialHand> tutorialHand;
    Handle<Button> first_button, second_button, third_button, fourth_button, fifth_button;
    bool buttonsInitialized = false;
    /// The last step left it out, to glide to the next.
    bool handIsOut = false;
};

}  // namespace quorvex::level_ui
