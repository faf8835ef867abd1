#include "gameplay/timer/main_level_timer.h"

#include "flow/feedback/audio_manager.h"

namespace quorvex::gameplay {
namespace {

using enum TimerSessionType;

constexpr float kPanelSeconds = 0.35f, kPulseSeconds = 0.1f, kPulseScale = 1.15f;

bool IsPlayersChoice(TurnStep step) {
    return step == TurnStep::ChooseAction || step == TurnStep::ChooseConsonant || step == TurnStep::ChooseVowel ||
           step == TurnStep::TypeGuess;
}

}  // namespace

void MainLevelTimer::OnCreate() {
    // The last level may have ended under a popup that had frozen the clock.
    SetMainLevelTimerScale(1);

    MainLevelEvents& hub = Events();
    const auto chooseLetter = [this] { ResetTimer(TIME_AMOUNT_TO_CHOOSE_LETTER, ChooseLetter); };
    hub.MainLevelInitEvent.Subscribe(*this, [this] { ResetTimer(TIME_AMOUNT_TO_DECIDE_ROUND, ChooseAction); });
    hub.NextRoundEvent.Subscribe(*this, [this](const Contestant& contestant) {
        ResetTimer(contestant.IsPlayer() ? TIME_AMOUNT_TO_DECIDE_ROUND : TIME_AMOUNT_TO_CHOOSE_LETTER, ChooseAction);
    });
    hub.PlayerSlotWheelResultActionEvent.Subscribe(*this, chooseLetter);
    hub.BuyVowelButtonPressed.Subscribe(*this, chooseLetter);
    hub.GuessButtonPressedEvent.Subscribe(*this, [this] { ResetTimer(TIME_AMOUNT_PER_ROUND, MakeGuess); });
    hub.GuessBoosterUsedEvent.Subscribe(*this, [this] { ResetTimer(TIME_AMOUNT_PER_ROUND, session); });
    hub.TimeBoosterUsedEvent.Subscribe(*this, &MainLevelTimer::AddTime);
    hub.PauseTimerEvent.Subscribe(*this, &MainLevelTimer::OnOffTimer);
    hub.SpinButtonPressedEvent.Subscribe(*this, &MainLevelTimer::Stop);
    hub.WinEvent.Subscribe(*this, &MainLevelTimer::Stop);
    hub.FailEvent.Subscribe(*this, &MainLevelTimer::Stop);
}

void MainLevelTimer::OnUpdate() {
    if (!timerON) return;
    const TurnStep step = Bus().step;
    if (!IsPlayersChoice(step) && step != TurnStep::OpponentMove) return;

    timer = std::max(0.f, timer - App().clock.DeltaTime() * Slot<Scale>().mainLevelTimerScale);
    if (timer <= static_cast<float>(lastTextUpdateTime - 1)) SetText(lastTextUpdateTime - 1);
    if (timer > 0) return;

    timerON = false;
    // An opponent's move ends by itself.
    if (IsPlayersChoice(step)) Events().TimeIsUpEvent.Raise(session != FreeGuess && session != NoTimer);
}

void MainLevelTimer::ResetTimer(int seconds, TimerSessionType newSession) {
    if (Bus().step == TurnStep::Ended) return;
    timer = static_cast<float>(seconds);
    session = newSession;
    timerON = true;
    SetText(seconds);
    EnableDisablePanel(true);
}

void MainLevelTimer::AddTime(int seconds) {
    timer = std::ceil(timer + static_cast<float>(seconds));
    SetText(static_cast<int>(timer));
}

void MainLevelTimer::Stop() {
    timerON = false;
    session = NoTimer;
    EnableDisablePanel(false);
}

void MainLevelTimer::SetText(int seconds) {
    lastTextUpdateTime = seconds;
    view.timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    const bool warning = seconds <= view.warningSignThreshold;
    view.timerText->color = warning ? view.warningColor : Color{};
    if (warning) Warn();
}

void MainLevelTimer::Warn() const {
    if (session == ChooseAction) flow::AudioManager::PlayTimerCountDownSpin();
    if (session == ChooseLetter) flow::AudioManager::PlayTimerCountDownLetter();
    Node& digits = view.timerText->GetNode();
    KillTweens(digits, true);
    tween::Scale(digits, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
}

void MainLevelTimer::EnableDisablePanel(bool on) {
    KillTweens(GetNode());
    tween::Scale(GetNode(), on ? 1.f : 0.f, kPanelSeconds).SetEase(on ? Ease::OutBack : Ease::InBack);
}

}  // namespace quorvex::gameplay
