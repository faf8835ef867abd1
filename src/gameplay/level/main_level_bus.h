#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/letter_obj.h"
#include "core/player/booster.h"
#include "gameplay/level/level_decision.h"
#include "gameplay/wheel/slot_wheel_unit.h"

namespace quorvex::gameplay {

class Contestant;

/// What a main level is waiting for. A control acts only in its own step and the clock runs out only on a choice, so
/// once a move is made nothing can make a second one until the first has ended in NextRoundEvent.
enum class TurnStep {
    ChooseAction,
    ChooseConsonant,
    /// The vowel button was pressed, and the way to pay is not settled yet.
    VowelOffer,
    ChooseVowel,
    TypeGuess,
    /// With the hammer.
    PickCell,
    /// The player's move is made and plays out.
    ShowMove,
    OpponentMove,
    Ended,
};

/// What the components of a main level share: the flags of the turn, and calls that one installs for the others.
/// A call that nobody installed does nothing.
struct MainLevelBus {
    using BoosterType = core::Booster::BoosterType;

    bool AcceptsKeys(core::KeyboardMode mode) const {
        using enum core::KeyboardMode;
        return step == (mode == ConsonantInput ? TurnStep::ChooseConsonant
                        : mode == VowelInput   ? TurnStep::ChooseVowel
                                               : TurnStep::TypeGuess);
    }
    bool AcceptsBoosters() const { return step == TurnStep::ChooseAction || step == TurnStep::ChooseConsonant; }

    /// The hub moves it on with the events. Only the way out of VowelOffer is left to the panel that makes the offer.
    TurnStep step = TurnStep::ChooseAction;

    std::function<SlotWheelUnit()> GetRandomSlotWheelUnit = [] { return SlotWheelUnit{}; };
    std::function<void(std::optional<SlotWheelUnit> desired, float seconds, bool justSpinAndRender, bool lucky)> Spin =
        [](auto&&...) {};
    /// An empty action leaves the button's own.
    std::function<void(bool interactable, std::string label, std::function<void()> action)> EnableBottomBigGreenButton =
        [](auto&&...) {};
    std::function<void(bool animate, const Contestant& whose)> UpdateScoreText = [](auto&&...) {};
    std::function<void(BoosterType type, bool on)> EnableDisableBoosterButton = [](auto&&...) {};
    /// Pays the contestant whose turn it is. With `calculateCounts` a large amount flies as more coins.
    std::function<void(int amount, Vec2 spawnPosition, int unitCountDefault, bool calculateCounts)> AnimateMoney =
        [](auto&&...) {};
    /// The move that is to open the last hidden cells decides the level as it is made, before they open: a win for the
    /// player, a loss for an opponent. `moneyStillToCome` is what the move pays as the cells open.
    std::function<void(LevelOutcome outcome, int moneyStillToCome)> DecideLevel = [](auto&&...) {};
    /// How the level has been decided, if it has: whatever must know whether the level is over asks this.
    std::function<std::optional<LevelOutcome>()> Outcome = [] { return std::optional<LevelOutcome>(); };
    /// `lifted` stay above the overlay's veil.
    std::function<void(BoosterType type, bool on, std::vector<Handle<Node>> lifted)> ShowBoosterTutorial =
        [](auto&&...) {};

    SlotWheelUnitType ForceSpinResult = SlotWheelUnitType::NONE;
    Handle<Camera> MainLevelSceneCam;
    Handle<Node> BoardTopPointReference, BottomUIRecttransform;

    bool BuyingVowelWithGem = false;
    /// A vowel was paid for with gems or an ad and is not named yet. It outlasts the turn.
    bool vowelOwed = false;
    /// Armed, until whoever spends the booster clears it.
    bool SecondChanceBoosterUsed = false, HammerBoosterUsed = false, LuckySpinBoosterUsed = false;
    /// Never cleared.
    bool NoMoreConsonants = false, NoMoreVowels = false;
};

}  // namespace quorvex::gameplay
