#pragma once

#include <memory>
#include <optional>

#include "core/runtime/singleton_behaviour.h"
#include "gameplay/level/level_decision.h"
#include "gameplay/level/main_level_events.h"
#include "gameplay/level/main_level_parts.h"
#include "menus/streak/streak_step.h"

namespace quorvex::flow {
class StateTransitionInfo;
}

namespace quorvex::gameplay {

/// Conducts one main level: starts it, dresses each step of a turn, settles bad slots and guesses, plays the
/// opponents' moves and ends it. It owns the level's state, hub and bus, and they end with its scene.
class MainLevelController final : public core::SingletonBehaviour<MainLevelController> {
public:
    explicit MainLevelController(MainLevelParts sceneParts)
        : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(sceneParts)) {}

    /// The running level's hub. Throws outside a main level.
    static gameplay::MainLevelEvents& MainLevelEvents() { return Instance()->events; }

    /// Win or lose the level in play, unless it is decided already: for the tutorial's skip and for developers.
    static void CompleteLevel();
    static void FailLevel();
    /// For developers: shows the result of a hidden consonant.
    void OpenTestLetter();

    /// From the scene's first frame on, unless there was no level to play.
    bool HasStarted() const { return attributes != nullptr; }
    const LevelDecision& Decision() const { return decision; }
    /// Decides the level as given up, unless it is decided already, and charges what giving up costs. Answers the
    /// streak's fall that the level has cost, a loss's own included, or none for a level that cannot be given up: a
    /// win, or one given up already.
    std::optional<menus::StreakStep> GiveUp();
    MainLevelBus& Bus() { return bus; }
    /// The streak's move, from the end of the level on.
    const menus::StreakStep& StreakStepTaken() const { return streakStep; }
    MainLevelLocalData& Level() const { return *level; }
    const flow::MainLevelAttributes& Attributes() const { return *attributes; }

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void SetEvents();
    void InitLevel();
    void FitToScreen() const;

    void HandleNextRound();
    void HandleSpinPressed(bool lucky);
    void LeaveWheel();
    void HandleWheelResultShown(const SlotWheelUnit& slot) const;
    void HandleWheelResultAction(const SlotWheelUnit& slot);
    void HandleGuessResult(const GuessCheckResult& result);
    void HandleWrongGuess(bool secondChance);
    void HandleTurnPassed() const;
    void HandleTimeIsUp() const;
    void HandlePopupPopped(bool open) const;
    void HandleHammerUsed() const;
    void HandleSelectedLetter(Letter letter) const { level->CacheSelectedLetter(letter); }
    void HandlePlayerLike(bool liked) { playerLikedTheLevel = liked ? 1 : -1; }
    void HideBoosterTutorial() const { bus.ShowBoosterTutorial({}, false, {}); }

    // In main_level_end.cpp.
    /// Decides the level, unless it is decided already, and writes at once what the decision is worth into the
    /// record: the level's money or a life, the streak's step and its prize. `moneyStillToCome` is what the deciding
    /// move pays afterwards, as its last cells open.
    bool Decide(LevelOutcome outcome, int moneyStillToCome = 0);
    void SettleResult(LevelOutcome outcome, int moneyStillToCome);
    void HandleWin();
    void HandleFail();
    /// The end that a win and a loss share, once the deciding move has played out. False when it has begun already,
    /// or the level was decided otherwise.
    bool EndLevel(LevelOutcome outcome);
    Task<> LevelEndCoroutine(bool win);
    Task<> OfferToKeepStreak();
    void KeepStreak();
    /// A rise, a loss that also counts the level's money down, or nothing for a streak that stays.
    Task<> ShowStreakStep();
    void ShowContinue();
    void Continue();
    void HeadHome();
    void HandleQuitLevel();
    void ReportLevelComplete() const;
    Task<> QuitLevel();

    MainLevelParts parts;
    const flow::MainLevelAttributes* attributes = nullptr;
    /// Shared with the game flow, which reads the outcome after the scene has gone.
    std::shared_ptr<MainLevelLocalData> level = std::make_shared<MainLevelLocalData>();
    MainLevelBus bus;
    gameplay::MainLevelEvents events{*level, bus};

    /// From the end of the level on: what it has settled, and what the game flow goes on with.
    std::shared_ptr<flow::StateTransitionInfo> levelResult;
    menus::StreakStep streakStep;
    LevelDecision decision;
    bool atWheel = false, leaving = false;
    /// The level's end has begun, and has shown what it had to show; the back key has asked to leave for the menu.
    bool endBegun = false, endShown = false, homeward = false;
    /// The main levels played before this one.
    int totalPlayedDataForFirebaseEvent = 0;
    /// 1 liked, -1 disliked, 0 not rated.
    int playerLikedTheLevel = 0;
};

}  // namespace quorvex::gameplay
