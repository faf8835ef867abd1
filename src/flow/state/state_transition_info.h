#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "menus/streak/streak_step.h"

namespace quorvex::gameplay {
class LevelLocalData;
class MainLevelLocalData;
}  // namespace quorvex::gameplay

namespace quorvex::flow {

/// What travels with a change of state: how the level just left ended, and the flags for what the menu is to show
/// afterwards. The flags that are on take turns, in a fixed order.
class StateTransitionInfo {
public:
    static constexpr int kFlagCount = 7;

    struct Flag {
        /// Its place in the order.
        const int Idx;
        bool flagON = false;
    };

    /// Gives the turn to the first flag that is on, or passes them all. Answers IdxRank.
    int ReStartFlagging();
    /// Passes the turn to the next flag that is on, or to the last flag. Answers IdxRank.
    int ShiftNextFlag();
    /// Turns every flag off and passes them all.
    void StopFlagging();
    /// Whether the turn has reached the flag.
    bool IsFlagExecutable(const Flag& flag) const { return idxRank >= flag.Idx; }
    /// The place whose turn it is.
    int IdxRank() const { return idxRank; }
    /// In the order of their turns.
    std::array<Flag*, kFlagCount> FlagsList();

    /// Writes what the finished level has decided into the player's record at once: its money, or the life it costs.
    /// The amounts on display wait for GiveLevelEndRewards. Called again after the outcome has changed (a loss whose
    /// streak was bought back), it undoes the old settlement and makes the new one; otherwise it does nothing.
    void SettleLevelEndRewards();
    /// Settles, then shows the settlement: the reward flies to its counter, or the counters catch up at once. Only the
    /// first call shows anything.
    void GiveLevelEndRewards(bool animate);
    /// The player's money as the league's start counts it: a won level adds its money times the multiplier, cut, and a
    /// streak bought back after a loss adds nothing.
    std::int64_t MoneyTowardsTheLeague() const;

    std::string ToString() const;

    /// Null unless a finished level is being left.
    std::shared_ptr<gameplay::LevelLocalData> levelLocalData;
    /// A main level pays its money; otherwise it costs a life.
    bool giveRewardsAfterLevel = false;
    /// What the move that decided a main level still pays while its last cells open. It is the player's already.
    int levelMoneyStillToCome = 0;
    /// A level given up pays nothing and costs a life, a bonus level too.
    bool givenUp = false;
    /// The menu is to load the next main level ahead of time.
    bool loadNewLevel = false;
    /// The fall that `decreaseStreak` shows: giving a level up has written it to the record already.
    menus::StreakStep loweredStreak;

    Flag tutorialJustFinished{0};
    Flag popUpBonusLevelOffer{1};
    Flag increaseStreak{2};
    Flag decreaseStreak{3};
    Flag initiateLeaderboard{4};
    Flag dailyGift{5};
    Flag rateUsPopup{6};

private:
    /// What the record has been given; a life that was taken counts -1.
    struct Settlement {
        std::int64_t money = 0, gems = 0, lives = 0;
        bool costsALife = false;
    };

    int FirstFlagOnFrom(int place);
    Settlement Owed() const;
    /// The player's money in the main level, with what its last move still pays.
    int PlayersLevelMoney(const gameplay::MainLevelLocalData& level) const;

    int idxRank = 0;
    /// The outcome that the settlement was made for, once there is one.
    std::optional<bool> settledRewards;
    Settlement settled;
    bool rewardedAlreadyAfterLevel = false;
};

/// Shared, because the menu goes on reading it for as long as the flags take.
using TransitionInfoPtr = std::shared_ptr<StateTransitionInfo>;

}  // namespace quorvex::flow
