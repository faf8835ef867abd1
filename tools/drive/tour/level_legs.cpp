/*
 * Plays through the scenes of a level, with a named stop at each sight worth keeping. A leg
 * prepares its player, starts a level and then moves on by waiting for a step of the turn or a
 * button, and less often for a fixed time. What chance or the opponents would decide is set
 * beforehand through Rigging, and endings are called for directly. A setting has to be made before
 * the move it steers, and it holds until another replaces it, so the order of the lines matters
 * throughout.
 */
#include "core/player/player_data.h"
#include "core/player/player_record.h"
#include "drive/tour/legs.h"
#include "flow/game_manager.h"
#include "flow/state/level_rewards.h"
#include "gameplay/level/main_level_controller.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "level_ui/tutorial/tutorial_hand.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::drive {
namespace {

using gameplay::MainLevelController;
using gameplay::SlotWheelUnitType;
using gameplay::TurnStep;
using menus::PopUpGroup;

/// As long as a counter's swell lasts, and a little more, since it swells again as each coin lands.
constexpr double kSwellSeconds = 0.4;

gameplay::MainLevelLocalData& Level() {
    return MainLevelController::Instance()->Level();
}

// Hands out the game's own parameters and not a copy. Each use turns the test mode on again, so no
// caller has to do that first.
flow::TestParametersSO& Rigging() {
    auto& parameters = flow::GameManager::TestParameters();
    parameters.TestMode = parameters.noInterstitial = true;
    return parameters;
}

void WaitForStep(Tourist& tourist, TurnStep step) {
    tourist.WaitFor("the turn's next step", [step] {
        // Find may give null while the level is loading, so that is checked first, and the bus is
        // read only once the level has started.
        auto* controller = MainLevelController::Find();
        return controller && controller->HasStarted() && controller->Bus().step == step;
    });
}

void WaitForSpinResult(Tourist& tourist) {
    // Looked up once, before the wait, so the panel must already be in the tree. It is there while
    // inactive, and the wait is for it to be shown.
    const Node& card = *App().scenes.Tree().Find("SpinWheelDisplayPanel");
    tourist.WaitFor("the wheel's result", [&] { return card.IsActive(); });
}

void StartLevel(Tourist& tourist) {
    StartInMenu(tourist);
    // Set before the level starts, so that the player's spins land on money and never cut the tour
    // short, until a leg such as TourSetbacks sets another unit.
    Rigging().playerTestSpinwheelUnit = SlotWheelUnitType::_1500_Dollars;
    tourist.Tap("playButton");
    WaitForStep(tourist, TurnStep::ChooseAction);
}

void TapKey(Tourist& tourist, core::Letter letter) {
    tourist.Tap("Key_" + ToString(letter));
}

/// Presses the last key that can be pressed and is a letter.
void TapAnyLetter(Tourist& tourist) {
    std::string key;
    tourist.WaitFor("a letter", [&] {
        for (const UiNode& node : tourist.Game().Ui()) {
            // A key counts only if its name is Key_ followed by the text it shows, so Key_A must
            // read A. Each match overwrites the one before, which leaves the last.
            if (node.tappable && node.Matches("Key_" + node.text)) key = node.path;
        }
        return !key.empty();
    });
    tourist.Tap(key);
}

void SeeSpin(Tourist& tourist) {
    tourist.Tap("spinButton");
    tourist.Stop("wheel", 2);
    WaitForSpinResult(tourist);
    tourist.Stop("spin-result", 0.6);
    WaitForStep(tourist, TurnStep::ChooseConsonant);
    tourist.Stop("consonants");
    // A consonant that is still hidden is sure to be in the quote, so the next stop has something
    // to reveal. At least one must be left, since front needs a list that isn't empty.
    TapKey(tourist, Level().HiddenConsonantLetters().front());
    tourist.Stop("reveal");
}

/// As the level after a win starts: its money flies in to the counter that visits, which swells as each coin lands.
void SeeMoneyVisit(Tourist& tourist) {
    constexpr int kLastLevelsMoney = 4500;
    level_ui::Hud::ShowBrieflyOverLevel(level_ui::Hud::HudButtons::MoneyButton);
    tourist.Stop("money-visits", 2);
    const core::Currency& money = core::PlayerRecord().Money;
    // The amount on show is noted before the coins set off, so that the first change to it marks
    // the first landing. Watching from then on catches the swell, which lasts well under a second.
    const std::int64_t shown = money.FakeAmount();
    level_ui::CurrencyAnimator::AnimateMoney(kLastLevelsMoney, flow::level_rewards::MoneyPerUnit(kLastLevelsMoney),
                                             App().screen.Stage().Center());
    tourist.WaitFor("the first coin to land", [&] { return money.FakeAmount() != shown; });
    tourist.Watch("money-swells", kSwellSeconds);
}

void SeeOpponents(Tourist& tourist) {
    // Decided before the opponents' turn comes, so that the first of them already follows it.
    Rigging().botTestDecision = gameplay::BotDecision::Spin;
    Rigging().botTestSpinWheelUnit = SlotWheelUnitType::_750_Dollars;
    WaitForStep(tourist, TurnStep::OpponentMove);
    for (const auto* stop : {"opponent-1", "opponent-2", "opponent-3"}) tourist.Stop(stop, 1.6);
    // With money enough for it.
    for (const auto& opponent : Level().Contestants() | std::views::drop(1)) opponent->SetMoney(5000);
    // This comes after the money, since a vowel has to be paid for.
    Rigging().botTestDecision = gameplay::BotDecision::BuyVowel;
    const Node& vowelCard = *App().scenes.Tree().Find("boyBuyingVowelPanel");
    tourist.WaitFor("an opponent to buy a vowel", [&] { return vowelCard.IsActive(); });
    tourist.Stop("opponent-vowel", 1.4);
    // The vowel has been bought by now, so the setting can change for the opponent who moves next.
    Rigging().botTestDecision = gameplay::BotDecision::Spin;
    Rigging().botTestSpinWheelUnit = SlotWheelUnitType::BANKRUPT;
    tourist.Stop("next-opponent-bankrupt", 4.8);
    // Passing uses up the remaining turns without a spin, until the player may choose again.
    Rigging().botTestDecision = gameplay::BotDecision::Pass;
    WaitForStep(tourist, TurnStep::ChooseAction);
}

// Goes through both questions about quitting and backs out of the second, so the level is still
// running for the popups that follow.
void SeeLevelPopups(Tourist& tourist) {
    tourist.Tap("burgerMenuButton");
    tourist.Stop("burger-menu");
    tourist.Tap("homeButtonBurger");
    tourist.StopAtPopup("quit-life");
    tourist.Tap("quitButtonLife");
    tourist.StopAtPopup("quit-streak");
    tourist.BackOutOfPopup();

    // These are raised directly, because play would bring them up only after a bankruptcy or with
    // boosters or gems used up. The lambdas capture nothing and so fit a plain function pointer.
    const std::pair<const char*, void (*)()> popups[] = {
        {"skip-turn", [] { PopUpGroup::ShowBankruptSkipturnPopup().Raise(false, {}); }},
        {"booster-shop",
         [] {
             auto& booster = core::PlayerData::OwnedBoosters().at(core::Booster::BoosterType::Time);
             PopUpGroup::ShowBoosterPopUp().Raise(booster, Vec2{0}, {});
         }},
        {"shop", [] { PopUpGroup::ShowInGameShop().Raise(); }},
    };
    for (const auto& [name, show] : popups) {
        show();
        tourist.StopAtPopup(name, 1.5);
        tourist.BackOutOfPopup();
    }
}

}  // namespace

// The player isn't prepared here, as PrepareRegular would give one who is past the tutorial.
void TourTutorial(Tourist& tourist) {
    constexpr int kSteps = 9;
    StartLevel(tourist);
    auto& hand = *MainLevelController::Instance()->GetNode().Parent()->GetInChildren<level_ui::TutorialHand>();
    // Each round waits for the hand and taps the spot it points at, so the tour follows the
    // tutorial without naming its buttons. Only the number of steps is fixed.
    for (int step = 1; step <= kSteps; ++step) {
        tourist.WaitFor("the hand", [&] { return hand.IsPointing(); });
        tourist.Stop(fmt::format("step-{}", step), 0.6);
        // The hand's place is in world units, while Tap wants pixels of the window, hence the
        // conversion.
        tourist.Game().Tap(App().screen.ToWindow() * hand.GetNode().Find("hand")->WorldPosition());
    }
    tourist.WaitForTappable("likeButton");
    tourist.Stop("won");
}

void TourLevel(Tourist& tourist) {
    PrepareRegular(tourist);
    StartLevel(tourist);
    SeeMoneyVisit(tourist);
    tourist.Stop("turn", 3);
    // Called by hand to set off the swell without waiting for the score to change. Watch has to
    // come straight after, as the swell is over within kSwellSeconds.
    MainLevelController::Instance()->Bus().UpdateScoreText(true, Level().Player());
    tourist.Watch("score-swells", kSwellSeconds);
    tourist.Tap("buyVowelButton");
    tourist.StopAtPopup("vowel-offer");
    tourist.BackOutOfPopup();
    SeeSpin(tourist);
    SeeOpponents(tourist);

    // As much as a level's purse ever holds.
    Level().Player().SetMoney(999'999);
    tourist.Tap("buyVowelButton");
    tourist.Stop("vowels", 2);
    // Leaves the choice of vowels without buying one, so that the guess can be opened in the same
    // turn.
    tourist.Tap("Key_Back");
    tourist.Tap("guessButton");
    TapAnyLetter(tourist);
    tourist.Stop("guess");
}

void TourSetbacks(Tourist& tourist) {
    PrepareRegular(tourist);
    StartLevel(tourist);
    Rigging().botTestDecision = gameplay::BotDecision::Pass;
    // Nothing is tapped during the player's turn, so it runs out by itself, which is the sight
    // wanted here.
    WaitForStep(tourist, TurnStep::ShowMove);
    tourist.Stop("time-up", 0.7);
    // Set before the opponents move, so that the player's next turn opens with no vowel to buy.
    MainLevelController::Instance()->Bus().NoMoreVowels = true;
    WaitForStep(tourist, TurnStep::OpponentMove);
    tourist.Stop("opponent-passes", 1.6);
    WaitForStep(tourist, TurnStep::ChooseAction);
    tourist.Stop("no-vowels-left");

    tourist.Tap("guessButton");
    // Letters are typed below until the check button can be tapped, so the blanks need not be
    // counted. The keys are picked without regard to the quote, which makes the guess a wrong one.
    WaitForStep(tourist, TurnStep::TypeGuess);
    while (!tourist.Game().CanTap("checkGuessButton")) TapAnyLetter(tourist);
    tourist.Stop("guess-typed");
    tourist.Tap("checkGuessButton");
    tourist.Stop("wrong-guess", 1);

    // Replaces the money that StartLevel set, and only now, so that the earlier part of the leg is
    // free of it.
    Rigging().playerTestSpinwheelUnit = SlotWheelUnitType::BANKRUPT;
    tourist.Tap("spinButton");
    WaitForSpinResult(tourist);
    tourist.Stop("bankrupt", 0.6);
    tourist.WaitForTappable("BankruptSkipturnPopup/closeButton");
    tourist.StopAtPopup("bankrupt-offer");
}

void TourBoosters(Tourist& tourist) {
    // This player owns 999 of each booster, so the booster buttons below work without a purchase.
    PrepareRegular(tourist, kVeteran);
    StartLevel(tourist);
    SeeLevelPopups(tourist);
    tourist.Tap("secondChButton");
    tourist.Stop("second-chance");
    tourist.Tap("luckySpinButton");
    tourist.Stop("lucky-spin");
    tourist.Tap("spinButton");
    tourist.Stop("lucky-wheel", 2);
    // The hammer is used in the step in which a consonant is chosen, so the lucky spin has to
    // finish first.
    WaitForStep(tourist, TurnStep::ChooseConsonant);
    tourist.Tap("hammerButton");
    tourist.Stop("hammer");
}

void TourEndings(Tourist& tourist) {
    PrepareRegular(tourist);
    StartLevel(tourist);
    // Ends the level at once, without playing it to a loss.
    MainLevelController::FailLevel();
    tourist.Stop("failed", 1.6);
    tourist.WaitForTappable("NoStreakDecreaseOfferPopup/closeButton");
    tourist.StopAtPopup("keep-streak");
    // Backing out turns the offer down, and that is why the streak falls at the next stop.
    tourist.BackOutOfPopup();
    tourist.Stop("streak-falls");
    tourist.WaitForTappable("checkGuessButton");
    tourist.Stop("lost");

    // Starts afresh, so the loss above leaves no mark. Fields that aren't named keep the defaults
    // of Regular, such as 18,450 money. The win on top of a streak of 9 is what leads to the prize
    // at the end.
    PrepareRegular(tourist, {.levelsPlayed = 1, .streak = 9});
    StartLevel(tourist);
    MainLevelController::CompleteLevel();
    tourist.Stop("won", 2);
    tourist.Stop("streak-rises", 2);
    tourist.WaitForTappable("StreakSystemPrizeWindowPopup/noThanksButton");
    tourist.StopAtPopup("prize");
}

void TourBonusLevel(Tourist& tourist) {
    PrepareRegular(tourist, {.levelsPlayed = 2, .streak = 1});
    StartLevel(tourist);
    MainLevelController::CompleteLevel();
    tourist.Tap("checkGuessButton");
    tourist.StopAtPopup("offer", 3);
    tourist.Tap("BonusLevelOfferPopup/playButton");
    tourist.WaitForTappable("Key_Pass");
    tourist.Stop("letters");
    // Each call takes the last letter that can still be tapped, so it doesn't matter which letters
    // are on offer.
    for (int letter = 0; letter < 6; ++letter) TapAnyLetter(tourist);
    tourist.Stop("guess", 2);
    // Goes through the debug option, as the static calls used for a main level belong to
    // MainLevelController. Debug also runs a frame, so the loss has begun to show when the stop
    // comes.
    tourist.Game().Debug("FailLevel");
    tourist.Stop("lost", 0.8);
    tourist.WaitForTappable("BonusLevelRetryPopup/buyButton");
    tourist.StopAtPopup("retry");
    // Takes the retry. The letter keys come back after it, so Key_Pass is waited for a second time
    // before the level is won.
    tourist.TapOutOfPopup("BonusLevelRetryPopup/buyButton");
    tourist.WaitForTappable("Key_Pass");
    tourist.Game().Debug("CompleteLevel");
    tourist.Stop("won", 3);
}

}  // namespace quorvex::drive
