#pragma once

#include <array>
#include <memory>
#include <string>

namespace quorvex::gameplay {
class LevelLocalData;
}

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

    /// What a won level is about to add to the player's money, before rounding.
    int PendingLevelMoney() const;
    /// Pays the level's money or takes its life. Only the first call does anything.
    void GiveLevelEndRewards(bool animate);

    std::string ToString() const;

    /// Null unless a finished level is being left.
    std::shared_ptr<gameplay::LevelLocalData> levelLocalData;
    /// A main level pays its money; otherwise it costs a life.
    bool giveRewardsAfterLevel = false;
    /// The menu is to load the next main level ahead of time.
    bool loadNewLevel = false;

    Flag tutorialJustFinished{0};
    Flag popUpBonusLevelOffer{1};
    Flag increaseStreak{2};
    Flag decreaseStreak{3};
    Flag initiateLeaderboard{4};
    Flag dailyGift{5};
    Flag rateUsPopup{6};

private:
    int FirstFlagOnFrom(int place);

    int idxRank = 0;
    bool rewardedAlreadyAfterLevel = false;
};

/// Shared, because the menu goes on reading it for as long as the flags take.
using TransitionInfoPtr = std::shared_ptr<StateTransitionInfo>;

}  // namespace quorvex::flow
