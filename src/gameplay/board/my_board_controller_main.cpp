/*
 * Runs a letter or a guess through the main level's board and then hands the turn on. A letter key
 * or a hammered cell becomes a check result, which Publish announces and Reveal turns into opening
 * cells; EndMove raises the event that follows once the last cell is paid. The slot's money is
 * kept from the wheel's stop to the next round, and each check copies it into its result. A guess
 * lives in the optional typing, which SwitchToTextMode fills and ClearBoard or a finished guess
 * empties.
 */
#include "gameplay/board/my_board_controller_main.h"

#include "core/localization/localization_manager.h"
#include "flow/content/level_attributes.h"
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "gameplay/board/board_rules.h"
#include "gameplay/board/board_socket_selecter.h"
#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::gameplay {
namespace {

using core::ButtonType;
using core::KeyboardMode;
using flow::AudioManager;
using flow::HapticPreset;
using flow::HapticsController;
using BoosterType = MainLevelBus::BoosterType;

constexpr int kFirstHardTier = 3;
// At normal speed the shortest reveal matters for up to three cells: three take 1.5 seconds of
// gaps, and the last 0.5 is waited out. A wrong letter, which opens nothing, waits the full 2.
constexpr float kSecondsBetweenCells = 0.5f, kSecondsBeforePayment = 0.25f, kShortestRevealSeconds = 2;

// The lambda holds the level by reference, so the level must outlive whatever keeps the lambda.
auto RevealedIn(const LevelLocalData& level) {
    return [&level](Letter letter) { return level.IsRevealed(letter); };
}

}  // namespace

void MyBoardController_Main::OnCreate() {
    MainLevelEvents& events = Events();
    events.MainLevelInitEvent.Subscribe(*this, &MyBoardController_Main::InitBoard);
    events.SpinButtonPressedEvent.Subscribe(*this, [this] { EnableDisableBoard(false); });
    events.PlayerSlotWheelResultActionEvent.Subscribe(*this, [this](const SlotWheelUnit& slot) {
        // A slot without money sets 0 instead of leaving the amount of an earlier spin in place.
        slotMoney = slot.IsMoney() ? slot.m_money : 0;
        EnableDisableBoard(true);
    });
    events.GuessButtonPressedEvent.Subscribe(*this, &MyBoardController_Main::SwitchToTextMode);
    events.KeyboardButtonPressedEvent.Subscribe(*this, &MyBoardController_Main::HandleKeyboardButton);
    events.NextPlayerEvent.Subscribe(*this, [this] {
        ClearBoard();
        BoardEffect(BoardOutlineEffectMode::NextPlayer);
    });
    events.NextRoundEvent.Subscribe(*this, [this] {
        ClearBoard();
        // Without this, a cell hammered before the next spin would still be paid at the last
        // slot's rate.
        slotMoney = 0;
        EnableDisableBoard(true);
    });
    events.WinEvent.Subscribe(*this, [this] { OpenWholeQuote(true); });
    events.FailEvent.Subscribe(*this, [this] { OpenWholeQuote(false); });
    events.HammerBoosterUsedEvent.Subscribe(*this, [this] {
        ClearBoard();  // Cells that are still on their way in must be there to be picked.
        Board().HiglightWholeSockets(true);
    });
    BoardSocketSelecter::LetterSelectedEvent().Subscribe(*this, &MyBoardController_Main::HandleHammerCell);
}

void MyBoardController_Main::InitBoard() {
    const flow::MainLevelAttributes& level = Attributes();
    LogInfo("Initing board with {} - {} words", level.LevelID(), level.Answer());
    Board().SetHardMode(level.DifficultyTier() >= kFirstHardTier);
    Board().LayOut(level);
    for (const auto& cell : Board().QuoteLetterSockets()) {
        const Letter letter = cell->RequiredQuoteLetter();
        // A cell counts as given when the initial letters already hold its own letter at its
        // index. This runs once per cell, so a letter given in two cells is cached twice.
        if (level.InitialLetterArray().at(cell->Index()) == letter) Level().CachePreGivenLetter(letter);
    }
}

void MyBoardController_Main::HandleKeyboardButton(core::LetterObj key, KeyboardMode mode, ButtonType type) {
    switch (type) {
        case ButtonType::Consonant:
        case ButtonType::Vowel: HandleLetterKey(key.letter, mode); break;
        case ButtonType::Pass:
            // With a second chance in force a pass keeps the turn: the same contestant goes into a
            // new round.
            Bus().SecondChanceBoosterUsed ? Events().NextRoundEvent.Raise(Level().CurrentContestant())
                                          : Events().NextPlayerEvent.Raise();
            break;
        case ButtonType::Backspace: DeleteLastBeforeFlashingLetterOnBoardText(); break;
        case ButtonType::Guess:
            // The key works only once the last letter is set, the same test that enables the green
            // button in ShowTyping. CheckGuessedText relies on it, because it takes the guess out
            // of the optional without looking.
            if (typing && typing->IsLastLetterSet()) CheckGuessedText();
            break;
        case ButtonType::Back: break;
    }
}

// The keyboard's mode decides what a letter means, not the letter itself. Any mode other than the
// two input modes types into the guess, and that does nothing while no guess is open.
void MyBoardController_Main::HandleLetterKey(Letter letter, KeyboardMode mode) {
    if (mode == KeyboardMode::ConsonantInput) {
        CheckAndPublishConsonantInBoard(letter);
    } else if (mode == KeyboardMode::VowelInput) {
        BuyVowel(letter);
    } else {
        WriteLetterToBoard(letter);
    }
}

void MyBoardController_Main::BuyVowel(Letter letter) {
    Contestant& buyer = Level().CurrentContestant();
    Bus().vowelOwed = false;
    // The price is read before the count of bought vowels goes up, so this purchase cannot affect
    // its own cost. The exchange takes the gem flag down as it is read, so one gem covers one
    // vowel.
    CheckAndPublishPlayerVowelInBoard(letter, buyer.BUY_VOWEL_COST(), std::exchange(Bus().BuyingVowelWithGem, false));
    buyer.IncreaseVowelBoughtCount(1);
}

void MyBoardController_Main::HandleHammerCell(const LetterSocket2& cell) {
    if (Bus().step != TurnStep::PickCell) return;
    // The flag can go down before the check, because the result learns of the hammer from the
    // tapped index that is passed along.
    Bus().HammerBoosterUsed = false;
    Board().HiglightWholeSockets(false);
    Bus().ShowBoosterTutorial(BoosterType::Hint, false, {});

    const Letter letter = cell.RequiredQuoteLetter();
    if (core::IsConsonantLetter(letter)) {
        CheckAndPublishConsonantInBoard(letter, cell.Index());
    } else {
        // A hammered vowel costs nothing and uses no gem, so it skips BuyVowel and does not count
        // as bought.
        CheckAndPublishPlayerVowelInBoard(letter, 0, false, cell.Index());
    }
}

void MyBoardController_Main::CheckAndPublishConsonantInBoard(Letter letter, std::optional<int> tapped) {
    Publish(ConsonantCheckResult{CheckPlayersLetter(letter, tapped)}, Events().DisplayConsonantCheckResult);
}

void MyBoardController_Main::CheckAndPublishPlayerVowelInBoard(Letter letter, int cost, bool boughtWithGem,
                                                               std::optional<int> tapped) {
    VowelCheckResult result{CheckPlayersLetter(letter, tapped), cost};
    result.boughtWithGem = boughtWithGem;
    Publish(std::move(result), Events().DisplayVowelCheckResult);
}

void MyBoardController_Main::OpenWholeQuote(bool won) {
    typing.reset();
    // An opening that is still running is stopped first, so two never work on the same cells. The
    // handle is kept because BoardIsAnimating asks it.
    finalOpening.Stop();
    finalOpening = StartTask(Board().OpenBoardAnimated(parts.openBoardAnimationLetterOpeningIntervalDuration, won));
    BoardEffect(won ? BoardOutlineEffectMode::WinState : BoardOutlineEffectMode::LoseState);
}

BoardContainer3::Sockets MyBoardController_Main::FindLetterInBoardSockets(Letter letter,
                                                                          std::optional<int> tapped) const {
    BoardContainer3::Sockets sockets;
    // The order of this list is the order in which Reveal opens the cells. Indexes chosen from the
    // quote's letters are used on the board's sockets, so both must number the cells alike.
    for (const int cell : board_rules::OpeningOrder(Level().QuoteLetters(), letter, tapped)) {
        sockets.push_back(Board().LetterSockets().at(cell));
    }
    return sockets;
}

ConsonantCheckResult MyBoardController_Main::CheckConsonantInQuote(Letter letter, int moneyReward) const {
    return {Check(letter, moneyReward)};
}

VowelCheckResult MyBoardController_Main::CheckVowelInQuote(Letter letter, int cost, int moneyReward) const {
    return {Check(letter, moneyReward), cost};
}

CheckResult MyBoardController_Main::Check(Letter letter, int moneyReward, std::optional<int> tapped) const {
    // The opener is fixed here, at the check, and stays the one who is paid and judged while the
    // cells open. The result keeps only a pointer, so the contestant must outlive the reveal.
    CheckResult result{.opener = &Level().CurrentContestant(),
                       .letter = letter,
                       .boardMatchedSockets = FindLetterInBoardSockets(letter, tapped),
                       .singleScore = moneyReward};
    result.correct = !result.boardMatchedSockets.empty();
    return result;
}

CheckResult MyBoardController_Main::CheckPlayersLetter(Letter letter, std::optional<int> tapped) const {
    CheckResult result = Check(letter, slotMoney, tapped);
    result.hammerBoosterUsed = tapped.has_value();
    // A hammered cell leaves the second chance unmarked even when one is in force, so a move by
    // hammer is not recorded as using it.
    result.secondChanceHintUsed = !tapped && Bus().SecondChanceBoosterUsed;
    return result;
}

// The result is moved into the task last, because the events and the outline effect before it
// still read it. Listeners thus hear of the letter before its first cell starts to open.
template <typename Result>
void MyBoardController_Main::Publish(Result result, const Event<const Result&>& display) {
    Events().RegisterSelectedLetterEvent.Raise(result.letter);
    display.Raise(result);
    BoardEffect(result.correct ? BoardOutlineEffectMode::Correct : BoardOutlineEffectMode::Fault);
    StartTask(ShowResultOfSelectedLetters(std::move(result)));
}

Task<> MyBoardController_Main::ShowResultOfSelectedLetters(ConsonantCheckResult result, RevealEffects effects) {
    return Reveal(result, result.singleScore, effects,
                  [result](LetterSocket2& cell) { Events().ConsonantLetterRevealedEvent.Raise(result, cell); });
}

Task<> MyBoardController_Main::ShowResultOfSelectedLetters(VowelCheckResult result, RevealEffects effects) {
    // Reveal takes just the CheckResult part. The lambda keeps its own copy of the whole vowel
    // result, cost included, for those who listen to each opened cell.
    return Reveal(result, board_rules::EarningsPerCell(result), effects,
                  [result](LetterSocket2& cell) { Events().VowelLetterRevealedEvent.Raise(result, cell); });
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// and references to the caller's locals would dangle.
Task<> MyBoardController_Main::Reveal(CheckResult result, int earningsPerCell, RevealEffects effects,
                                      CellOpened opened) {
    // This has to come before the first OpenCell, which takes letters off the hidden lists that
    // the decision counts.
    DecideIfLast(result, earningsPerCell);
    if (effects.sound && !result.correct) {
        AudioManager::PlayLetterFailSound();
        if (effects.haptics) HapticsController::PlayHapticPreset(HapticPreset::MediumImpact);
    }
    const double start = App().clock.GameTime();
    std::vector<TaskHandle> openings;
    for (const auto& cell : result.boardMatchedSockets) {
        if (effects.sound) AudioManager::PlayLetterFoundSound();
        if (effects.haptics) HapticsController::PlayHapticPreset(HapticPreset::Selection);
        // Each opening runs as a task of its own and is not awaited here, so the next cell starts
        // after the gap even if this one is still moving.
        openings.push_back(StartTask(OpenCell(cell, effects.particles, opened)));
        co_await TweenAccelerateManager::WaitForSecondsAccelerated(kSecondsBetweenCells);
    }
    const auto passed = static_cast<float>(App().clock.GameTime() - start);
    co_await TweenAccelerateManager::WaitForSecondsAccelerated(kShortestRevealSeconds - passed);
    // A win makes the level deaf, so the last cell has to be paid first.
    for (const TaskHandle& opening : openings) co_await opening;
    EndMove(result);
}

Task<> MyBoardController_Main::OpenCell(Handle<LetterSocket2> cell, bool particles, CellOpened opened) {
    // The letter is cached before the animation, so a ClearBoard in the middle of it already shows
    // this cell as revealed.
    Level().CacheRevealedLetter(cell->RequiredQuoteLetter());
    co_await cell->OpenWithRequiredLetterAnimated({.particles = particles});
    co_await TweenAccelerateManager::WaitForSecondsAccelerated(kSecondsBeforePayment);
    opened(*cell);
}

// Compares the cells about to open with all that are hidden. With T, T and E hidden, a T opens 2
// of 3 and the level goes on. With only T and T left, 2 equals 2 and the level is decided: at 500
// a cell the player wins it with 1000, while an opponent's move loses it with 0.
void MyBoardController_Main::DecideIfLast(const CheckResult& result, int earningsPerCell) const {
    const auto cells = result.boardMatchedSockets.size();
    if (!result.correct || cells != Level().HiddenConsonantLetters().size() + Level().HiddenVowelLetters().size()) {
        return;
    }
    const bool players = result.opener->IsPlayer();
    Bus().DecideLevel(players ? LevelOutcome::Won : LevelOutcome::Lost,
                      players ? earningsPerCell * static_cast<int>(cells) : 0);
}

// The level's decision says whether this move ended it: a level won or lost shows its end now that the cells are open,
// and one given up meanwhile has nothing left to show.
void MyBoardController_Main::EndMove(const CheckResult& result) {
    if (const auto outcome = Bus().Outcome()) {
        if (outcome == LevelOutcome::Won) Events().WinEvent.Raise();
        if (outcome == LevelOutcome::Lost) Events().FailEvent.Raise();
        return;
    }
    using enum board_rules::NextTurn;
    switch (board_rules::NextTurnOf(result)) {
        case PassTurn: Events().NextPlayerEvent.Raise(); break;
        case SpendSecondChance:
            // The second chance is taken down before the round event, so listeners find it spent.
            // The case then falls through, since the same contestant plays on.
            Bus().SecondChanceBoosterUsed = false;
            Bus().ShowBoosterTutorial(BoosterType::FreeGuess, false, {});
            [[fallthrough]];
        case KeepTurn: Events().NextRoundEvent.Raise(Level().CurrentContestant()); break;
    }
    // A speed-up belongs to one move, so the next one starts at normal pace.
    TweenAccelerateManager::ResetTimescale();
}

// Ends any guess and redraws the cells from the revealed letters alone, so typed letters vanish.
void MyBoardController_Main::ClearBoard() {
    typing.reset();
    Board().ShowRevealedLetters(RevealedIn(Level()));
}

void MyBoardController_Main::SwitchToTextMode() {
    ClearBoard();
    // The guess is built after ClearBoard, which would otherwise reset it at once.
    typing.emplace(Level().QuoteLetters(), RevealedIn(Level()));
    ShowTyping();
}

void MyBoardController_Main::WriteLetterToBoard(Letter letter) {
    if (!typing) return;
    typing->Write(letter);
    ShowTyping();
}

void MyBoardController_Main::DeleteLastBeforeFlashingLetterOnBoardText() {
    if (!typing) return;
    typing->Delete();
    ShowTyping();
}

// Needs an open guess, because typing is dereferenced unchecked; each caller has filled or tested
// it. Run after every change, it keeps the button in step with the letters.
void MyBoardController_Main::ShowTyping() const {
    Board().ShowTyping(*typing);
    Bus().EnableBottomBigGreenButton(typing->IsLastLetterSet(),
                                     core::LocalizationManager::Text(core::LocalizationContents::GUESS), {});
}

void MyBoardController_Main::CheckGuessedText() {
    // The guess is taken out before the event is raised, so typing has already ended for the
    // listeners and a ClearBoard from one of them cannot destroy the guess in use.
    const GuessTyping guess = *std::exchange(typing, std::nullopt);
    const bool correct = guess.IsCorrect();
    Events().GuessCheckResult.Raise({{.opener = &Level().CurrentContestant(),
                                      .secondChanceHintUsed = Bus().SecondChanceBoosterUsed,
                                      .correct = correct}});
    if (correct) return;
    Board().ShowWrongGuess(guess);
    ClearBoard();
}

}  // namespace quorvex::gameplay
