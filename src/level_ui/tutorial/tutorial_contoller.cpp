/*
 * Runs a scripted first level as one coroutine that goes from button to button. Each step waits
 * for the level to reach a certain turn step, hands a button to TutorialHand and resumes when that
 * hand stops pointing. Level events run beside the script: they open the screen while the wheel
 * spins and end everything on a win or a loss. The script needs the keys from SetTutorialButtons
 * before it can point at anything.
 */
#include "level_ui/tutorial/tutorial_contoller.h"

#include "flow/content/level_attributes.h"
#include "flow/feedback/audio_manager.h"
#include "flow/levels/progress_marks.h"
#include "gameplay/level/main_level_controller.h"
#include "level_ui/hud/hud.h"

namespace quorvex::level_ui {
namespace {

using enum gameplay::TurnStep;
using enum core::LocalizationContents;

constexpr std::size_t kTaughtKeys = 5;
/// Lets the controls slide in, and the player see what has happened, before the screen is dimmed.
constexpr float kPauseSeconds = 1;

}  // namespace

void TutorialContoller::OnCreate() {
    // Registered before the level's init event, so Instance() answers early, while IsTutorialON()
    // turns true only once Begin has made the hand.
    Slot<Handle<TutorialContoller>>() = *this;
    Events().MainLevelInitEvent.Subscribe(*this, [this] { Attributes().IsTutorial() ? Begin() : GetNode().Destroy(); });
}

void TutorialContoller::Begin() {
    Bus().ForceSpinResult = gameplay::SlotWheelUnitType::_1500_Dollars;

    tutorialHand = parts.tutorialHandPrefab(GetNode());
    // Captures the handle by value, because TutorialHand keeps this function and calls it on each
    // frame, long after Begin has returned.
    const auto skipButtonPosition = [reference = parts.skipButtonRefPos] {
        return Vec2{reference->WorldPosition().x, Hud::GetIndicatorPosition(Hud::HudButtons::BurgerMenuButton).y};
    };
    tutorialHand->InitSkipButton(skipButtonPosition, [this] { Skip(); });

    auto& events = Events();
    events.SpinButtonPressedEvent.Subscribe(*this, [this] { LeaveWheelToPlayer(true); });
    events.PlayerSlotWheelResultActionEvent.Subscribe(*this, [this] { LeaveWheelToPlayer(false); });
    // Only a win marks the tutorial as finished; a failed level just takes the hand away.
    events.WinEvent.Subscribe(*this, flow::SetTutorialFinished);
    events.WinEvent.Subscribe(*this, &TutorialContoller::Finish);
    events.FailEvent.Subscribe(*this, &TutorialContoller::Finish);
    StartRoutine(Guide());
}

void TutorialContoller::SetTutorialButtons(const std::vector<Handle<Button>>& keys) {
    // With too few keys the flag stays false, so Guide goes on waiting at its first step. Keys
    // beyond the fifth are ignored.
    if (keys.size() < kTaughtKeys) return LogError("Not enough buttons for tutorial");
    first_button = keys[0];
    second_button = keys[1];
    third_button = keys[2];
    fourth_button = keys[3];
    fifth_button = keys[4];
    buttonsInitialized = true;
}

// The key handles are read as each step is called, so none is used before the wait for
// buttonsInitialized is over.
Task<> TutorialContoller::Guide() {
    Events().TutorialStartedEvent.Raise();
    co_await WaitUntil([this] { return buttonsInitialized; });
    co_await PointSpinButton(TUTORIAL_INST_1);
    co_await Point_L_Button(TUTORIAL_INST_2);
    co_await PointSpinButton(std::nullopt);
    co_await Point_S_Button();
    co_await PointGuessButton();
    co_await Point_I_Button();
    co_await Point_C_Button();
    co_await Point_H_Button();
    co_await Point_CheckGuess_Button();
}

Task<> TutorialContoller::PointSpinButton(Text text) {
    return Point(ChooseAction, parts.spinButton, {.text = text});
}

Task<> TutorialContoller::Point_L_Button(Text text) {
    return Point(ChooseConsonant, first_button, {.text = text, .left = true});
}

Task<> TutorialContoller::Point_S_Button() {
    return Point(ChooseConsonant, second_button, {});
}

Task<> TutorialContoller::PointGuessButton() {
    return Point(ChooseAction, parts.guessButton, {.text = TUTORIAL_INST_3, .left = true});
}

// From here on the board stays bright, as the answer is typed into it.
Task<> TutorialContoller::Point_I_Button() {
    return Point(TypeGuess, third_button, {.left = true, .fade = false, .closeAfter = false});
}

Task<> TutorialContoller::Point_C_Button() {
    // The hand is still out from the step before, so it glides here without a pause and flips from
    // left to right on the way.
    return Point(TypeGuess, fifth_button, {.fade = false, .closeAfter = false});
}

Task<> TutorialContoller::Point_H_Button() {
    return Point(TypeGuess, fourth_button, {.left = true, .fade = false, .closeAfter = false});
}

Task<> TutorialContoller::Point_CheckGuess_Button() {
    // Keeps the default closeAfter, so the hand leaves after this last press.
    return Point(TypeGuess, parts.checkGuessButton, {.fade = false});
}

// The parameters are taken by value because the coroutine outlives the temporaries that its
// callers pass.
Task<> TutorialContoller::Point(gameplay::TurnStep due, Handle<Button> target, TutorialHand::Pointing pointing) {
    co_await WaitUntil([due] { return Bus().step == due; });
    // After a step with closeAfter off, such as the first typed letter, the next begins at once;
    // after the others it waits a second.
    if (!handIsOut) co_await WaitForSeconds(kPauseSeconds);
    // The level starts the clock again with the next thing that it asks for.
    Events().PauseTimerEvent.Raise(false);
    tutorialHand->PointWithHand(*target, pointing);
    co_await WaitWhile([this] { return tutorialHand->IsPointing(); });
    handIsOut = !pointing.closeAfter;
}

// Nothing can go wrong at the wheel, where a tap only hurries it.
void TutorialContoller::LeaveWheelToPlayer(bool spinning) const {
    tutorialHand->EnableDisableSkipButton(!spinning);
    tutorialHand->BlockTouches(!spinning);
}

void TutorialContoller::Skip() const {
    gameplay::MainLevelController::CompleteLevel();
    flow::AudioManager::PlayPlayButtonSound();
}

void TutorialContoller::Finish() {
    // Must come before FinishTutorial, which ends the step: Guide would take that for a press and
    // go on to the next button.
    StopAllRoutines();
    tutorialHand->FinishTutorial();
}

}  // namespace quorvex::level_ui
