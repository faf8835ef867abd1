#pragma once

#include <memory>
#include <optional>

#include "core/runtime/singleton_behaviour.h"
#include "gameplay/bonus/bonus_level_events.h"
#include "gameplay/bonus/bonus_level_local_data.h"
#include "gameplay/level/level_decision.h"
#include "gameplay/seats/avatar.h"
#include "menus/streak/streak_step.h"

namespace quorvex::flow {
class CameraSizeFitter;
class StateTransitionInfo;
}  // namespace quorvex::flow

namespace quorvex::level_ui::bonus {
class MyKeyboardController_Bonus;
}

namespace quorvex::gameplay {

class BGSceneController;
class MyBoardController_Bonus;

/// Conducts one bonus level: the player chooses consonants, then vowels, and then types the quotation. It owns the
/// level's state and hub, and they end with its scene.
class BonusLevelController final : public core::SingletonBehaviour<BonusLevelController> {
public:
    struct Setup {
        Handle<level_ui::bonus::MyKeyboardController_Bonus> keyboardController;
        Handle<MyBoardController_Bonus> boardController;
        /// Inactive and transparent until the level is lost.
        Handle<Image> loseStateBgImage;
        Handle<BGSceneController> bgSceneController;
        Handle<Avatar> avatar;
        Socket seat;
        Handle<flow::CameraSizeFitter> cameraSizeFitter;
    };

    explicit BonusLevelController(Setup setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(setup)) {}

    /// The running level's hub. Throws outside a bonus level.
    static gameplay::BonusLevelEvents& BonusLevelEvents() { return Instance()->events; }

    /// The only ways to win or lose a level. They do nothing unless one is in play and undecided.
    static void CompleteLevel();
    static void FailLevel();

    /// From the scene's first frame on, unless there was no bonus level to play.
    bool HasStarted() const { return attributes != nullptr; }
    bool IsInPlay() const { return HasStarted() && !decision.IsDecided(); }
    const LevelDecision& Decision() const { return decision; }
    /// Decides the level as given up and charges what giving up costs, unless it is decided already. Answers the
    /// streak's fall, none for a level that cannot be given up, and no fall for one that is lost already.
    std::optional<menus::StreakStep> GiveUp();
    /// Shared with the game flow, which reads the outcome after the scene has gone.
    const std::shared_ptr<BonusLevelLocalData>& Level() const { return level; }
    /// Null until the level has ended. A win is in the record from that moment.
    const std::shared_ptr<flow::StateTransitionInfo>& Result() const { return result; }
    const flow::BonusLevelAttributes& Attributes() const { return *attributes; }
    const MyBoardController_Bonus& BoardController() const;

private:
    void OnStart() override;
    void SetEvents();
    void InitLevel();
    void FitToScreen() const;

    void HandleKeyboardButton(core::LetterObj key, core::KeyboardMode mode);
    void HandleChooseVowelMode() const;
    void HandleGuessMode() const;
    void HandleWin() const;
    void HandleFail() const;
    /// Writes what the decision is worth into the record at once. False when the level was decided already.
    bool Decide(LevelOutcome outcome);

    Setup parts;
    const flow::BonusLevelAttributes* attributes = nullptr;
    std::shared_ptr<BonusLevelLocalData> level = std::make_shared<BonusLevelLocalData>();
    std::shared_ptr<flow::StateTransitionInfo> result;
    gameplay::BonusLevelEvents events;
    LevelDecision decision;
    /// What leaving costs the streak, from the decision on.
    menus::StreakStep streakFall;
};

}  // namespace quorvex::gameplay
