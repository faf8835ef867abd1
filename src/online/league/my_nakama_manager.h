#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/runtime/singleton_behaviour.h"
#include "online/league/league_tiers.h"
#include "online/league/player_pool_so.h"

namespace quorvex::online {

class LeagueTimer;

/// The front door to the league. It starts the gateway, unlocks the league, keeps the standings fresh and the season's
/// countdown running, and announces what it learns. Without an instance nothing is sent, and its tasks give false.
class MyNakamaManager final : public core::SingletonBehaviour<MyNakamaManager> {
public:
    using LeagueTiers = online::LeagueTiers;
    using LeagueTierGroups = online::LeagueTierGroups;

    struct Setup {
        Handle<LeagueTimer> leagueTimer;
    };

    static constexpr std::string_view LEADERBOARD_ACTIVE = "leaderboard_active";
    static constexpr std::string_view LAST_RANK_SAVE_KEY_PREVIOUS = "last_save_key_previous";
    static constexpr std::string_view LAST_RANK_SAVE_KEY_NEW = "last_save_key_new";

    explicit MyNakamaManager(Setup setup);

    static bool IsLeaderBoardActive();
    /// Unlocks the league, once. The caller decides when the player is rich enough.
    static void ActivateLeagueAfter25000();

    /// Refreshes the status and the standings, and says whether that ran to a regular end. It is refused while one
    /// runs and, unless forced, soon after the last. `requester` is for the log. The refresh belongs to the
    /// coordinator, and goes on when its caller is gone.
    static Task<bool> InitAndGetLeaderboardList(std::string_view requester, bool force);
    /// A refresh is running.
    static bool RequestingFromServer();
    /// The running season's group, and the group of a finished season until that is claimed.
    static PlayerPoolSO& CurrentLeagueSO();
    static PlayerPoolSO& PreviousLeagueSO();

    /// Waits a few seconds for the network, and a few more for the login.
    static Task<bool> CheckConnection();
    /// These two run on by themselves.
    static void SubmitCurrentLeagueScore();
    static void UpdateUserAccountNameAndAvatarAsync();
    /// The claim. It also succeeds when the result was gone already.
    static Task<bool> DeletePlayedLeagueResult();
    /// Drops the player's place in a group, so that the next refresh joins anew.
    static Task<bool> DeletePlayerActiveLeagueInfo();
    /// Holds back what would be sent to the league until `pull` has taken over the tier that a claimed season gave, or
    /// for `seconds` at most: a join in the meantime would place the player in the tier before.
    static void WaitForTier(TaskHandle pull, double seconds);
    static bool IsWaitingForTier();
    static Task<std::optional<PlayerLeagueInfo>> GetActiveJoinedLeagueInfo();
    /// Empty without a connection. Throws when the server has no rows of that season.
    static Task<Standings> ConvertPreviousLeagueResultList(PreviousLeagueResult result);

    /// The previous rank and the current one.
    static std::pair<int, int> RankHistory();
    static int CurrentRank() { return RankHistory().second; }
    static void SetCurrentRank(int rank);
    static bool RankChangeUP() { return CurrentRank() < RankHistory().first; }
    /// Makes the first rank in a new tier count as a rise, or as a fall.
    static void SetRankHistoryTierUP(bool up);

    /// With nothing when the refresh has failed, which is when the screens show their error text.
    static Event<std::optional<SeasonStatus>>& CurrentSeasonStatusRefreshedEvent();
    /// With nothing once the result is claimed.
    static Event<std::optional<PreviousLeagueResult>>& PreviousLeagueFoundEvent();
    static Event<const PlayerPoolSO&, SeasonStatus>& CurrentLeagueListRefreshedEvent();
    static Event<const PlayerPoolSO&>& PreviousLeagueListRefreshedEvent();
    static Event<SeasonStatus>& WaitForNextTournamentEvent();
    static Event<>& ScoreSubmitted();
    static Event<>& LeagueTimerFinishedEvent();
    static Event<>& TimeTillNextTournamentFinishedEvent();
    static Event<>& ConnectionErrorEvent();
    static Event<>& LeagueUnlockedEvent();

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void RefreshWhenTimeIsUp(bool force);

    void StartRefresh(bool force);
    bool MayRefresh(std::string_view requester, bool force) const;
    Task<> Refresh(Promise<bool> outcome);
    Task<> RefreshUntilListed();
    /// False when the player has joined a group whose standings lack the player.
    Task<bool> RefreshOnce();
    Task<bool> ShowRunningSeason(SeasonStatus status);
    void WaitForNextSeason(const SeasonStatus& status);

    Handle<LeagueTimer> leagueTimer;
    std::optional<double> lastNakamaRequestTime;
    bool requestingFromServer = false;
    /// After a failure a screen may try again at once, for the rest of the run.
    bool errorOnLastRequest = false;
};

}  // namespace quorvex::online
