/*
 * Keeps the player's league up to date and tells the screens about it through events. A refresh
 * must pass MayRefresh, then runs as a task of the manager: it reads the season status, then shows
 * an unclaimed result, the running season's standings, or the wait for the next season. The
 * standings, events and claim ids live in one shared State, while the request flags belong to the
 * manager. When the league timer runs out, its event starts another refresh. Refreshes, score
 * submissions and deletions all wait first until the gateway is connected as the player.
 */
#include "online/league/my_nakama_manager.h"

#include "core/config/constants.h"
#include "core/connectivity/internet_connection_checker.h"
#include "core/player/player_data.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/league_timer.h"
#include "online/league/nakama_extensions.h"

namespace quorvex::online {
namespace {

using core::Constants;
using core::PlayerData;
using core::PlayerIdentityData;

constexpr std::string_view kName = "MyNakamaManager";
constexpr auto kConnectionPoll = 100ms;
/// For this long after a season's start the server may still be closing the one before.
constexpr int kSeasonChangeSeconds = 4;
constexpr auto kSeasonChangePause = 500ms;
/// How often the player may be missing from the standings before that counts as a failure.
constexpr int kRefreshRounds = 3;
constexpr auto kPauseBetweenRounds = 1s;
constexpr int kBelowLastRank = kLeagueGroupSize + 1;

// Reached through Slot rather than through the manager, so the static functions and the helpers
// here share it.
struct State {
    /// Group ids. A read that overlaps the claim may still bring the claimed result, which must not be offered again.
    std::optional<std::string> announcedSeason, claimedSeason;
    PlayerPoolSO currentLeague, previousLeague;
    TaskHandle tierPull;
    double tierPullDeadline = 0;
    Event<std::optional<SeasonStatus>> statusRefreshed;
    Event<std::optional<PreviousLeagueResult>> previousLeagueFound;
    Event<const PlayerPoolSO&, SeasonStatus> currentListRefreshed;
    Event<const PlayerPoolSO&> previousListRefreshed;
    Event<SeasonStatus> waitForNextSeason;
    Event<> scoreSubmitted, seasonEnded, waitEnded, connectionError, unlocked;
};

NakamaManager& Gateway() {
    return *NakamaManager::Instance();
}

// The condition is tested before each pause, so one that already holds costs no wait. The limit
// counts the pauses and not the clock: a limit of 300ms would mean tests after 0, 100 and 200ms of
// pauses.
Task<bool> BecomesTrueInTime(bool (*condition)()) {
    for (auto waited = 0ms; waited < Constants::NAKAM_CHECK_CONNECTION_TIMEOUT; waited += kConnectionPoll) {
        if (condition()) co_return true;
        co_await Delay(kConnectionPoll);
    }
    co_return false;
}

/// The connection check, made once the player's own account is the one signed in.
Task<bool> ConnectedAsPlayer() {
    // This comes first because the condition of the wait below already dereferences the gateway.
    if (!NakamaManager::IsInstanceAlive()) co_return false;
    // A claim registers its tier pull through WaitForTier. Holding here keeps a refresh or a score
    // from going out with the old tier while that pull is within its time.
    co_await WaitWhile([] { return Gateway().IsSyncSuspended() || MyNakamaManager::IsWaitingForTier(); });
    co_return co_await MyNakamaManager::CheckConnection();
}

Task<> SubmitScore() {
    if (!co_await ConnectedAsPlayer()) co_return;
    // The league shows the account's display name, so an edit of it that is still on its way goes first.
    co_await Gateway().SendUnsentProfile();
    if (co_await Gateway().SubmitLeagueScore(NakamaLeagueData::GetThisPlayerNakamaLeagueData())) {
        MyNakamaManager::ScoreSubmitted().Raise();
    }
}

Task<> SendNameAndAvatar() {
    if (co_await ConnectedAsPlayer()) co_await Gateway().SendUnsentProfile();
}

void SetPreviousStandings(Standings rows) {
    MyNakamaManager::PreviousLeagueSO().SetPlayerDataPool(std::move(rows));
    MyNakamaManager::PreviousLeagueListRefreshedEvent().Raise(MyNakamaManager::PreviousLeagueSO());
}

// Shared by both deletions, which differ only in the gateway method. The local standings and the
// announced result are dropped only after the server has confirmed, so a failed deletion leaves
// the screens as they were.
Task<bool> DeleteAndForgetSeason(Task<bool> (NakamaManager::*deleteObject)()) {
    if (!co_await ConnectedAsPlayer()) co_return false;
    if (!co_await (Gateway().*deleteObject)()) co_return false;
    // The pool must be emptied, because ShowFinishedSeason takes a filled pool as already fetched
    // and would keep showing the old season.
    SetPreviousStandings({});
    MyNakamaManager::PreviousLeagueFoundEvent().Raise(std::nullopt);
    co_return true;
}

Task<> AnnounceSeasonStatus() {
    auto status = co_await Gateway().GetCurrentLeagueSeasonStatus();
    MyNakamaManager::CurrentSeasonStatusRefreshedEvent().Raise(status);
    // Widened to 64 bits, so that the difference of two numbers from the server cannot overflow.
    // With a start at 1000 and the time at 1003, the difference of 3 is within the limit, and the
    // status is read again after the pause. A start that still lies ahead gives a negative
    // difference and is read again too.
    if (status && std::int64_t{status->currentTime} - status->startActive <= kSeasonChangeSeconds) {
        co_await Delay(kSeasonChangePause);
        status = co_await Gateway().GetCurrentLeagueSeasonStatus();
    }
    // Refresh catches this and announces the failure, which also takes back the status raised
    // above.
    if (!status) throw std::runtime_error("There is no season status");
}

Task<> ShowFinishedSeason(PreviousLeagueResult result) {
    // Remembered so that a later successful DeletePlayedLeagueResult knows which season was
    // claimed.
    Slot<State>().announcedSeason = result.tournamentId;
    LeagueTimer::FinishCountDown();
    MyNakamaManager::PreviousLeagueFoundEvent().Raise(result);
    LogInfo("MyNakamaManager ===> Previous league is over: {}", result.tournamentId);
    // The standings of a finished season are fetched once. Later refreshes before the claim
    // announce the result again but reuse the pool.
    if (!MyNakamaManager::PreviousLeagueSO().PlayerDataPool().empty()) co_return;
    SetPreviousStandings(co_await MyNakamaManager::ConvertPreviousLeagueResultList(result));
}

/// The status is taken back, or the screens would tell the player to wait for a season that is running.
void AnnounceFailure() {
    MyNakamaManager::CurrentSeasonStatusRefreshedEvent().Raise(std::nullopt);
    MyNakamaManager::ConnectionErrorEvent().Raise();
}

void LogSeasonOver() {
    LogInfo("==> _leagueStatus.remainingTimeForTournamentEnd finished");
}

void SaveRankHistory(int previous, int current) {
    App().preferences.SetInt(MyNakamaManager::LAST_RANK_SAVE_KEY_PREVIOUS, previous);
    App().preferences.SetInt(MyNakamaManager::LAST_RANK_SAVE_KEY_NEW, current);
}

}  // namespace

MyNakamaManager::MyNakamaManager(Setup setup)
    : SingletonBehaviour(core::kLongLivedManager), leagueTimer(std::move(setup.leagueTimer)) {}

void MyNakamaManager::OnInstanceCreate() {
    // The rank comes from the season status that travels with the event, not from the rows.
    CurrentLeagueListRefreshedEvent().Subscribe(
        *this, [](const PlayerPoolSO&, const SeasonStatus& status) { SetCurrentRank(status.rank); });
}

void MyNakamaManager::OnStart() {
    Gateway().Init(PlayerIdentityData::PlayerAvatarURL);
    if (IsLeaderBoardActive()) {
        StartRefresh(/*force=*/false);
        RefreshWhenTimeIsUp(/*force=*/true);
        ConnectionErrorEvent().Subscribe(*this, [this] { errorOnLastRequest = true; });
        PreviousLeagueFoundEvent().Subscribe(*this, LogSeasonOver);
    }
    // Subscribed even while the league is locked. The flag is tested at each change, so money
    // starts to bring refreshes as soon as the league is activated.
    PlayerData::EncryptedDataContainerInstance().Money.OnCurrencyChanged.Subscribe(*this, [this] {
        if (IsLeaderBoardActive()) StartRefresh(/*force=*/true);
    });
}

void MyNakamaManager::RefreshWhenTimeIsUp(bool force) {
    // The end of the wait and the end of the season are handled alike: either one asks the server
    // what comes next.
    for (Event<>* timeUp : {&TimeTillNextTournamentFinishedEvent(), &LeagueTimerFinishedEvent()}) {
        timeUp->Subscribe(*this, [this, force] {
            StartRefresh(force);
            LogSeasonOver();
        });
    }
}

bool MyNakamaManager::IsLeaderBoardActive() {
    return PlayerData::EncryptedDataContainerInstance().EncryptedFlags().contains(LEADERBOARD_ACTIVE);
}

void MyNakamaManager::ActivateLeagueAfter25000() {
    if (IsLeaderBoardActive()) return;
    // The flag is set before anything else, since the money handler and SubmitCurrentLeagueScore
    // test it. With no manager alive the flag and the event still take effect, and OnStart finds
    // the league active later.
    PlayerData::EncryptedDataContainerInstance().EncryptedFlags().emplace(LEADERBOARD_ACTIVE);
    MyNakamaManager* manager = Find();
    if (manager) manager->StartRefresh(/*force=*/false);
    LeagueUnlockedEvent().Raise();
    if (manager) manager->RefreshWhenTimeIsUp(/*force=*/false);
}

void MyNakamaManager::StartRefresh(bool force) {
    StartTask(InitAndGetLeaderboardList(kName, force));
}

Task<bool> MyNakamaManager::InitAndGetLeaderboardList(std::string_view requester, bool force) {
    MyNakamaManager* manager = Find();
    if (!manager || !manager->MayRefresh(requester, force)) co_return false;
    const Promise<bool> outcome;
    // The refresh runs as the manager's own task and reports through the promise. Without a
    // connection, or after an exception, the promise stays unresolved and reads as false.
    co_await manager->StartTask(manager->Refresh(outcome));
    co_return outcome.Peek().value_or(false);
}

bool MyNakamaManager::RequestingFromServer() {
    const MyNakamaManager* manager = Find();
    return manager && manager->requestingFromServer;
}

bool MyNakamaManager::MayRefresh(std::string_view requester, bool force) const {
    // Tested before force, so even a forced refresh never runs beside another one.
    if (requestingFromServer) {
        LogInfo("{0} ===> {1} asked but RequestingFromServer is already ongoing.", kName, requester);
        return false;
    }
    // An earlier error, a forced request or the lack of an earlier request skips the minimum
    // interval below.
    if (errorOnLastRequest || force || !lastNakamaRequestTime) return true;
    const double elapsed = App().clock.RealTime() - *lastNakamaRequestTime;
    if (elapsed >= Constants::NAKAMA_LEADERBOARD_GETTER_CAP()) return true;
    LogInfo("{0} ===> {1} asked but just {2:.1f} sec has passed since the last request.", kName, requester, elapsed);
    return false;
}

Task<> MyNakamaManager::Refresh(Promise<bool> outcome) {
    LogInfo("MyNakamaManager ===> EXECUTING _InitAndGetLeaderboardList...");
    // The interval is measured from the start of a request, not from its end.
    lastNakamaRequestTime = App().clock.RealTime();
    requestingFromServer = true;
    try {
        if (co_await ConnectedAsPlayer()) {
            co_await RefreshUntilListed();
            LogInfo("MyNakamaManager ===> EXECUTED _InitAndGetLeaderboardList...");
            outcome.Resolve(true);
        } else {
            // Nothing was asked of the server, so the next screen that opens may try again.
            lastNakamaRequestTime.reset();
        }
    } catch (const std::exception& error) {
        LogInfo("MyNakamaManager - _InitAndGetLeaderboardList ===> Error, exception or no connection ...:{}",
                error.what());
        AnnounceFailure();
    }
    // Reached after success, a missing connection and a caught exception alike. If the flag stayed
    // set, MayRefresh would refuse each later refresh.
    requestingFromServer = false;
}

Task<> MyNakamaManager::RefreshUntilListed() {
    // RefreshOnce gives false only when the player is missing from the group. After rounds 1 and 2
    // the stored group is deleted and the process starts over; a third miss throws without another
    // deletion. A deletion that fails does not stop the next round.
    for (int round = 1; !co_await RefreshOnce(); ++round) {
        if (round == kRefreshRounds) throw std::runtime_error("The player is still missing from the standings");
        LogError("==> MyNakamaManager ===> Player does not exist in that league. Starting process over.");
        co_await DeletePlayerActiveLeagueInfo();
        co_await Delay(kPauseBetweenRounds);
    }
}

Task<bool> MyNakamaManager::RefreshOnce() {
    co_await AnnounceSeasonStatus();
    const auto finished = co_await Gateway().GetPlayedLeagueResult();
    // A server may give the next season's group the same id.
    if (!finished) Slot<State>().claimedSeason.reset();
    // An empty claimedSeason equals no id, so an unclaimed result is always shown. A result whose
    // id matches the claim is passed over, and the join goes ahead.
    if (finished && finished->tournamentId != Slot<State>().claimedSeason) {
        co_await ShowFinishedSeason(*finished);
        co_return true;
    }

    LogInfo("MyNakamaManager ===> No previous league...");
    const NakamaManager::JoinResult join = co_await Gateway().RunLeagueJoinLogic();
    if (!join.status) {
        LogInfo("MyNakamaManager ===> No League Status....");
        AnnounceFailure();
        // The failure is already announced, and true keeps RefreshUntilListed from deleting the
        // player's group over it.
        co_return true;
    }
    // Replaces the status raised before the join, which could not yet reflect it.
    CurrentSeasonStatusRefreshedEvent().Raise(join.status);
    if (join.joined) co_return co_await ShowRunningSeason(*join.status);
    WaitForNextSeason(*join.status);
    co_return true;
}

// The status is taken by value, because it is used again after the listing has been awaited.
Task<bool> MyNakamaManager::ShowRunningSeason(SeasonStatus status) {
    LogInfo("{0} ===> We found a league we are included with score = {1}", kName, status.score);
    auto listing = co_await Gateway().ListLeagueRecordsAsync(kLeagueGroupSize);
    // A listing that failed, or whose unreadable rows may hold the player's, is no sign that the player left the
    // group, and must not cost the player that group.
    if (!listing) throw std::runtime_error("The standings could not be listed");
    CurrentLeagueSO().SetPlayerDataPool(std::move(listing->rows));
    // The pool must be filled before OwnRow can search it. If rows were unreadable, the standings
    // are shown even without the player's own row.
    if (!CurrentLeagueSO().OwnRow() && listing->unreadable.empty()) co_return false;
    CurrentLeagueListRefreshedEvent().Raise(CurrentLeagueSO(), status);
    // When the time is up, this event reaches the subscription made in RefreshWhenTimeIsUp, which
    // starts the refresh that finds the finished season.
    leagueTimer->StartTimer(status.remainingTimeForTournamentEnd, [] { LeagueTimerFinishedEvent().Raise(); });
    co_return true;
}

void MyNakamaManager::WaitForNextSeason(const SeasonStatus& status) {
    LogInfo("{0} ===> We found a league but too late to join. remainingTimeForNextTournament = {1}", kName,
            status.remainingTimeForNextTournament);
    // The old rows are cleared without raising CurrentLeagueListRefreshedEvent, so the stored rank
    // history is left alone.
    CurrentLeagueSO().SetPlayerDataPool({});
    leagueTimer->StartTimer(status.remainingTimeForNextTournament,
                            [] { TimeTillNextTournamentFinishedEvent().Raise(); });
    WaitForNextTournamentEvent().Raise(status);
}

// The internet is checked before the gateway. Each check has the full timeout to itself, so a
// caller may wait for nearly two timeouts.
Task<bool> MyNakamaManager::CheckConnection() {
    const auto connected = [] { return TrueOrFalse(NakamaManager::IsConnected()); };
    if (!co_await BecomesTrueInTime(core::InternetConnectionChecker::InternetConnectionON)) {
        LogError("MyNakamaManager ===> No INTERNET connection, Nakama CheckConnection could NOT be completed!!!:{}",
                 connected());
        co_return false;
    }
    if (!co_await BecomesTrueInTime(NakamaManager::IsConnected)) {
        LogError("MyNakamaManager ===> Nakama CheckConnection could NOT be completed!!!:{}", connected());
        co_return false;
    }
    LogWarning("MyNakamaManager ===> Nakama CheckConnection completed:{}", connected());
    co_return true;
}

void MyNakamaManager::SubmitCurrentLeagueScore() {
    if (MyNakamaManager* manager = Find(); manager && IsLeaderBoardActive()) manager->StartTask(SubmitScore());
}

void MyNakamaManager::UpdateUserAccountNameAndAvatarAsync() {
    // The edit is kept before any sending is tried. With no manager or connection it stays unsent
    // here, and SubmitScore also sends what is left over.
    NakamaManager::KeepUnsentProfile({PlayerIdentityData::PlayerNameLocal(), PlayerIdentityData::PlayerAvatarURL()});
    if (MyNakamaManager* manager = Find()) manager->StartTask(SendNameAndAvatar());
}

Task<bool> MyNakamaManager::DeletePlayedLeagueResult() {
    const bool deleted = co_await DeleteAndForgetSeason(&NakamaManager::DeletePlayedLeagueResult);
    // Marked only after the server has deleted the result. A refresh that still brings the same id
    // then skips it in RefreshOnce instead of offering the prize twice.
    if (deleted) Slot<State>().claimedSeason = Slot<State>().announcedSeason;
    co_return deleted;
}

// Drops the group the player is in and marks no season as claimed, unlike the deletion above.
Task<bool> MyNakamaManager::DeletePlayerActiveLeagueInfo() {
    return DeleteAndForgetSeason(&NakamaManager::DeletePlayerActiveLeagueInfo);
}

void MyNakamaManager::WaitForTier(TaskHandle pull, double seconds) {
    Slot<State>().tierPull = std::move(pull);
    Slot<State>().tierPullDeadline = App().clock.RealTime() + seconds;
}

bool MyNakamaManager::IsWaitingForTier() {
    const State& state = Slot<State>();
    // The wait ends when the pull finishes or its deadline passes, whichever is first. The
    // deadline releases those who wait but does not stop the pull.
    return state.tierPull.IsRunning() && App().clock.RealTime() < state.tierPullDeadline;
}

Task<std::optional<PlayerLeagueInfo>> MyNakamaManager::GetActiveJoinedLeagueInfo() {
    return Gateway().GetActiveJoinedLeagueInfo();
}

Task<Standings> MyNakamaManager::ConvertPreviousLeagueResultList(PreviousLeagueResult result) {
    // Without a connection the result is an empty list, so the pool stays empty and a later
    // refresh fetches again. A connected server that has no records counts as a failure and
    // throws.
    if (!co_await ConnectedAsPlayer()) co_return Standings{};
    const auto list = co_await Gateway().GetLeagueResultList(result.tournamentId);
    if (!list || list->result.empty()) throw std::runtime_error("No records found on previous league");
    LogInfo("{0} ===> In tournament {1}, {2} player record found", kName, result.tournamentId, list->result.size());
    co_return NakamaExtensions::CastToCustomLeagueRecords(*list, Gateway());
}

std::pair<int, int> MyNakamaManager::RankHistory() {
    // Before anything is stored the pair is 51 and 50, one place below the group's last and the
    // last place itself.
    return {App().preferences.GetInt(LAST_RANK_SAVE_KEY_PREVIOUS, kBelowLastRank),
            App().preferences.GetInt(LAST_RANK_SAVE_KEY_NEW, kLeagueGroupSize)};
}

void MyNakamaManager::SetCurrentRank(int rank) {
    // An unchanged rank is not saved, so the last movement survives repeated refreshes. Going from
    // 12 to 9 stores 12 and 9, and another refresh at 9 keeps that pair.
    if (rank != CurrentRank()) SaveRankHistory(CurrentRank(), rank);
}

void MyNakamaManager::SetRankHistoryTierUP(bool up) {
    // Both entries get the same value, so the pair itself shows no movement. Measured against 51
    // any place in the group is a climb, and against 0 it is a fall.
    const int rank = up ? kBelowLastRank : 0;
    SaveRankHistory(rank, rank);
}

// Returns the shared pool itself. Each refresh replaces its contents in place, so rows read
// earlier may no longer be current.
PlayerPoolSO& MyNakamaManager::CurrentLeagueSO() {
    return Slot<State>().currentLeague;
}

PlayerPoolSO& MyNakamaManager::PreviousLeagueSO() {
    return Slot<State>().previousLeague;
}

// An empty value withdraws the last status: AnnounceFailure raises it that way, so subscribers
// must handle both forms.
Event<std::optional<SeasonStatus>>& MyNakamaManager::CurrentSeasonStatusRefreshedEvent() {
    return Slot<State>().statusRefreshed;
}

// Raised with a result when a finished season is found, and with nothing once either deletion has
// succeeded.
Event<std::optional<PreviousLeagueResult>>& MyNakamaManager::PreviousLeagueFoundEvent() {
    return Slot<State>().previousLeagueFound;
}

Event<const PlayerPoolSO&, SeasonStatus>& MyNakamaManager::CurrentLeagueListRefreshedEvent() {
    return Slot<State>().currentListRefreshed;
}

Event<const PlayerPoolSO&>& MyNakamaManager::PreviousLeagueListRefreshedEvent() {
    return Slot<State>().previousListRefreshed;
}

Event<SeasonStatus>& MyNakamaManager::WaitForNextTournamentEvent() {
    return Slot<State>().waitForNextSeason;
}

Event<>& MyNakamaManager::ScoreSubmitted() {
    return Slot<State>().scoreSubmitted;
}

// Raised by the countdown that ShowRunningSeason starts, whereas the one from WaitForNextSeason
// raises TimeTillNextTournamentFinishedEvent.
Event<>& MyNakamaManager::LeagueTimerFinishedEvent() {
    return Slot<State>().seasonEnded;
}

Event<>& MyNakamaManager::TimeTillNextTournamentFinishedEvent() {
    return Slot<State>().waitEnded;
}

Event<>& MyNakamaManager::ConnectionErrorEvent() {
    return Slot<State>().connectionError;
}

Event<>& MyNakamaManager::LeagueUnlockedEvent() {
    return Slot<State>().unlocked;
}

}  // namespace quorvex::online
