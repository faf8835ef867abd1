#pragma once

#include <memory>
#include <optional>

#include "core/runtime/singleton_behaviour.h"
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

    /// For developers. They do nothing unless a level is being played.
    static void CompleteLevel();
    static void FailLevel();
    /// For developers: shows the result of a hidden consonant.
    void OpenTestLetter();

    /// From the scene's first frame on, unless there was no level to play.
    bool HasStarted() const { return attributes != nullptr; }
    /// Won, lost or given up.
    bool HasEnded() const { return ended; }
    /// Decides the level as given up, unless it is decided already, and charges what giving up costs. Answers the
    /// streak's fall that the level has cost, or none for a level that cannot be given up: a win, or a second try.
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
    void HandleWin();
    void HandleFail();
    /// What a win and a loss share. False when the level has ended already.
    bool EndLevel(bool won);
    /// Writes the level's money or life, its streak step and its prize into the record.
    void SettleResult(bool won);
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
    bool atWheel = false, ended = false, givenUp = false, leaving = false;
    /// The back key has asked to leave for the menu; the end has shown what it had to show.
    bool homeward = false, endShown = false;
    /// The main levels played before this one.
    int totalPlayedDataForFirebaseEvent = 0;
    /// 1 liked, -1 disliked, 0 not rated.
    int playerLikedTheLevel = 0;
};

}  // namespace quorvex::gameplay
