#include "level_ui/tutorial/tutorial_contoller.h"

#include "core/localization/localization_manager.h"
#include "flow/content/level_attributes.h"
#include "flow/feedback/audio_manager.h"
#include "flow/levels/progress_marks.h"
#include "level_ui/hud/hud.h"

namespace quorvex::level_ui {
namespace {

using gameplay::TurnStep;

constexpr std::size_t kTaughtKeys = 5;
/// Lets the controls slide in, and the player see what has happened, before the screen is dimmed.
constexpr float kPauseSeconds = 1;

}  // namespace

void TutorialContoller::OnCreate() {
    Events().MainLevelInitEvent.Subscribe(*this, [this] { Attributes().IsTutorial() ? Begin() : GetNode().Destroy(); });
}

void TutorialContoller::Begin() {
    Bus().ForceSpinResult = gameplay::SlotWheelUnitType::_1500_Dollars;

    tutorialHand = parts.tutorialHandPrefab(GetNode());
    const auto skipButtonPosition = [reference = parts.skipButtonRefPos] {
        return Vec2{reference->WorldPosition().x, Hud::GetIndicatorPosition(Hud::HudButtons::BurgerMenuButton).y};
    };
    tutorialHand->InitSkipButton(skipButtonPosition, [this] { Skip(); });

    auto& events = Events();
    events.SpinButtonPressedEvent.Subscribe(*this, [this] { LeaveWheelToPlayer(true); });
    events.PlayerSlotWheelResultActionEvent.Subscribe(*this, [this] { LeaveWheelToPlayer(false); });
    events.WinEvent.Subscribe(*this, flow::SetTutorialFinished);
    events.WinEvent.Subscribe(*this, &TutorialContoller::Finish);
    events.FailEvent.Subscribe(*this, &TutorialContoller::Finish);
    StartRoutine(Guide());
}

std::vector<Handle<Button>> TutorialContoller::FindTutorialButtons() const {
    const auto& keys = parts.keyboardManager->KeyboardButtons();
    std::vector<Handle<Button>> buttons;
    for (const core::Letter letter : core::LocalizationManager::CurrentTutorialLetterSet()) {
        const auto key = std::ranges::find(keys, letter, [](const auto& each) { return each->LetterObject().letter; });
        if (key == keys.end()) {
            LogError("Tutorial buttons are not enough!");
            return {};
        }
        buttons.emplace_back((*key)->Button());
    }
    return buttons;
}

std::vector<TutorialContoller::Step> TutorialContoller::Steps() const {
    const auto keys = FindTutorialButtons();
    if (keys.size() < kTaughtKeys) {
        LogError("Not enough buttons for tutorial");
        return {};
    }
    using enum TurnStep;
    using enum core::LocalizationContents;
    return {
        {ChooseAction, parts.spinButton, {.text = TUTORIAL_INST_1}},
        {ChooseConsonant, keys[0], {.text = TUTORIAL_INST_2, .left = true}},
        {ChooseAction, parts.spinButton, {}},
        {ChooseConsonant, keys[1], {}},
        {ChooseAction, parts.guessButton, {.text = TUTORIAL_INST_3, .left = true}},
        // The board stays bright while the answer is typed into it.
        {TypeGuess, keys[2], {.left = true, .fade = false, .closeAfter = false}},
        {TypeGuess, keys[4], {.fade = false, .closeAfter = false}},
        {TypeGuess, keys[3], {.left = true, .fade = false, .closeAfter = false}},
        {TypeGuess, parts.checkGuessButton, {.fade = false}},
    };
}

Task<> TutorialContoller::Guide() {
    Events().TutorialStartedEvent.Raise();
    bool handIsOut = false;
    for (const Step& step : Steps()) {
        co_await WaitUntil([&step] { return Bus().step == step.due; });
        if (!handIsOut) co_await WaitForSeconds(kPauseSeconds);
        // The level starts the clock again with the next thing that it asks for.
        Events().PauseTimerEvent.Raise(false);
        tutorialHand->PointWithHand(*step.target, step.pointing);
        co_await WaitWhile([this] { return tutorialHand->IsPointing(); });
        handIsOut = !step.pointing.closeAfter;
    }
}

// Nothing can go wrong at the wheel, where a tap only hurries it.
void TutorialContoller::LeaveWheelToPlayer(bool spinning) const {
    tutorialHand->EnableDisableSkipButton(!spinning);
    tutorialHand->BlockTouches(!spinning);
}

void TutorialContoller::Skip() const {
    Events().WinEvent.Raise();
    flow::AudioManager::PlayPlayButtonSound();
}

void TutorialContoller::Finish() {
    StopAllRoutines();
    tutorialHand->FinishTutorial();
}

}  // namespace quorvex::level_ui
