/*
 * Chooses one action per move from what a fresh glance at the screen offers. Popups come first,
 * then a tutorial hand, then the level or the menu, because whatever lies on top has to be dealt
 * with before the things beneath it. Every choice ends in a tap, the back key or a wait on the
 * handset, and a move that finds nothing to press simply lets time pass. A purchase is remembered
 * from one move until RanShortOfGems asks about it.
 */
#include "soak/player.h"

#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/level/main_level_controller.h"
#include "level_ui/keyboard/keyboard_button_controller.h"
#include "level_ui/tutorial/tutorial_hand.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::soak {
namespace {

using core::Letter;
using level_ui::KeyboardButtonController;

constexpr double kMomentSeconds = 0.7, kSecondsToRegainALife = 3600;
constexpr int kPercentPayingWithGems = 30, kPercentWatchingForGems = 70;

bool IsLetterKey(Node& node) {
    const auto* key = node.GetInParents<KeyboardButtonController>();
    return key && key->IsLetter();
}

bool IsCell(Node& node) {
    return node.name.starts_with("Socket_");
}

std::int64_t Gems() {
    return core::PlayerData::EncryptedDataContainerInstance().Gem.Amount();
}

}  // namespace

void Player::Move() {
    const Glance glance;
    auto* main = gameplay::MainLevelController::Find();
    const auto* bonus = gameplay::BonusLevelController::Find();
    // Both calls return true when they have used up the move, so at most one of these branches
    // acts. A bonus level that exists but is no longer in play is left through its bottom button.
    if (!DealWithPopup(glance) && !FollowHand(glance)) {
        if (main && main->HasStarted()) {
            PlayMainLevel(glance, *main);
        } else if (bonus && bonus->IsInPlay()) {
            PlayBonusLevel(glance, *bonus->Level());
        } else if (bonus) {
            TapFirst(glance, {"bottomButton"});
        } else if (flow::GameManager::CurrentState() == flow::GameStates::MainMenu) {
            UseMenu(glance);
        }
    }
    handset.Wait(kMomentSeconds);
}

bool Player::DealWithPopup(const Glance& glance) {
    // A stand-in's screen: most ads are watched to the end.
    if (TapFirst(glance, {"confirmButton"})) return true;
    // Returning true without a tap lets the ad run on for another moment. In the other 5 cases in
    // 100 the buttons below get their chance, such as the one that closes it.
    if (glance.Find("adButton") && dice.Chance(95)) return true;

    const auto popups = menus::PopUpGroup::OpenPopups();
    const std::string top = popups.empty() ? "" : popups.back();
    if (top == "BonusLevelOfferPopup" && dice.Chance(70) && TapFirst(glance, {"playButton"})) return true;
    if (top == "NotEnoughGemPopup" && dice.Chance(kPercentWatchingForGems) && TapFirst(glance, {"watchAdButton"})) {
        return true;
    }
    // Some players start with few gems, so spending them is how they run short.
    const Purchase before{Gems(), popups.size()};
    if (!popups.empty() && dice.Chance(kPercentPayingWithGems) &&
        TapFirst(glance, {"buyButton", "buy1xButton", "buy3xButton"})) {
        // Holds the gems and the popup count from before the tap, since the tap itself may already
        // have changed both.
        purchase = before;
        return true;
    }
    if (TapFirst(glance, {"closeButton", "closeButtonLife", "closeButtonStreak", "closeButtonBurger", "noThanksButton",
                          "noButton", "okButton", "claimButton"})) {
        // Closing the popup brings no life back, so an hour goes by before the next attempt.
        if (top == "NotEnoughLifePopup") handset.Pause(kSecondsToRegainALife);
        return true;
    }
    // Reached when none of the known buttons could be tapped. While a popup page is on, the move
    // counts as used even if nothing is pressed, so nothing beneath it is tried.
    if (!menus::PopUpGroup::PopUpPageON()) return false;
    // Seldom, because the key means something else once the popup has gone.
    if (dice.Chance(20)) popups.empty() ? handset.Tap(App().screen.PixelSize() / 2.f) : handset.Back();
    return true;
}

// Gems that were enough are taken at once, and the offer closes.
bool Player::RanShortOfGems() {
    const auto before = std::exchange(purchase, std::nullopt);
    // With 20 gems and one popup before, still having 20 gems and at least one popup means the
    // purchase did not go through. Fewer gems or fewer popups mean that it did. The game must be
    // running before its gems can be read, so that is tested first.
    return before && handset.IsRunning() && Gems() == before->gems &&
           menus::PopUpGroup::OpenPopups().size() >= before->openPopups;
}

// A hand that a panel covers is not followed: the panel must be closed first.
bool Player::FollowHand(const Glance& glance) {
    for (const auto& hand : App().scenes.Tree().GetAllInChildren<level_ui::TutorialHand>()) {
        if (!hand->IsActiveAndEnabled() || !hand->IsPointing()) continue;
        // The hand's position is in world coordinates, while taps and glances work in window
        // pixels.
        const Vec2 pixel = App().screen.ToWindow() * hand->GetNode().Find("hand")->WorldPosition();
        if (!glance.Reaches(pixel)) continue;
        handset.Tap(pixel);
        return true;
    }
    return false;
}

void Player::UseMenu(const Glance& glance) {
    if (!TapFirst(glance, {"playButton", "Tab_Home"}) && dice.Chance(20)) handset.Back();
}

void Player::PlayMainLevel(const Glance& glance, gameplay::MainLevelController& controller) {
    using enum gameplay::TurnStep;
    switch (controller.Bus().step) {
        case ChooseAction: TakeTurn(glance); break;
        case ChooseConsonant:
        case ChooseVowel: TapAny(glance, IsLetterKey); break;
        case PickCell: TapAny(glance, IsCell); break;
        case TypeGuess:
            // With a second chance, passing keeps the turn.
            if (!wantsToWin && !controller.Bus().SecondChanceBoosterUsed) {
                TapFirst(glance, {"Key_Pass"});
            } else if (!TapFirst(glance, {"checkGuessButton"})) {
                TypeAnswer(glance, controller.Level());
            }
            break;
        case Ended: TapFirst(glance, {"checkGuessButton"}); break;
        case VowelOffer:
        case ShowMove:
        case OpponentMove:
            TapFirst(glance, {"tapToSkipButton"});
            handset.Wait(kMomentSeconds);
            break;
    }
}

void Player::TakeTurn(const Glance& glance) {
    if (dice.Chance(10) && TapFirst(glance, {"buyVowelButton"})) return;
    // With every button available, someone out to win buys a vowel 10 times in 100, spins 54 times
    // and guesses 36 times. For someone out to lose it is 10, 18 and 72.
    if (dice.Chance(wantsToWin ? 60 : 20) && TapFirst(glance, {"spinButton"})) return;
    // A booster's explanation leaves nothing to press but the booster.
    TapFirst(glance, {"guessButton", "spinButton", "luckySpinButton"});
}

void Player::PlayBonusLevel(const Glance& glance, const gameplay::LevelLocalData& level) {
    const auto pass = glance.Find("Key_Pass");
    if (!pass) return;
    // The pass key belongs to the keyboard, so its parent tells whether single letters are being
    // picked or the whole answer typed.
    if (pass->GetNode().GetInParents<KeyboardButtonController>()->KeyboardMode != core::KeyboardMode::TextInput) {
        TapAny(glance, IsLetterKey);
    } else if (!wantsToWin) {
        handset.Tap(pass->pixel);
    } else {
        // A wrong guess starts over by itself here, so someone else's letters must go first.
        if (const auto backspace = glance.Find("Key_Backspace")) {
            // One backspace for each letter of the quote is enough to clear everything typed,
            // whoever typed it.
            for (std::size_t left = level.QuoteLetters().size(); left > 0; --left) handset.Tap(backspace->pixel);
        }
        // The backspaces may have changed the screen, so the keys are looked up in a new glance.
        TypeAnswer(Glance(), level);
    }
}

void Player::TypeAnswer(const Glance& glance, const gameplay::LevelLocalData& level) {
    // All keys are found before the first is tapped, so a missing key leaves nothing half typed.
    // For the letters C, A, T, A with A revealed, only C and T are tapped. A hidden letter that
    // occurs twice is tapped twice.
    std::vector<Vec2> keys;
    for (const Letter letter : level.QuoteLetters()) {
        if (letter == Letter::None || level.IsRevealed(letter)) continue;
        const auto key = glance.Find("Key_" + core::ToString(letter));
        if (!key) return;
        keys.push_back(key->pixel);
    }
    for (const Vec2 key : keys) handset.Tap(key);
}

bool Player::TapFirst(const Glance& glance, std::initializer_list<std::string_view> names) {
    // The order of the names is the order of preference: a later one is tapped only if none before
    // it was found.
    for (const std::string_view name : names) {
        if (const auto target = glance.Find(name)) {
            handset.Tap(target->pixel);
            return true;
        }
    }
    return false;
}

bool Player::TapAny(const Glance& glance, const std::function<bool(Node&)>& fits) {
    auto targets = glance.Controls();
    // Shuffling a copy of the controls makes the first match a random one among those that fit.
    dice.Shuffle(targets);
    const auto found = std::ranges::find_if(
        targets, [&](const auto& target) { return fits(target.GetNode()) && glance.CanTap(target); });
    if (found != targets.end()) handset.Tap(found->pixel);
    return found != targets.end();
}

}  // namespace quorvex::soak
