/*
 * Loads the tournament screen and reports collected prizes. Load asks first for a finished result:
 * if there is one, its final list and popup are shown, and otherwise the player is joined to the
 * running tournament and sees its rows or a wait. The result found stays in pastResult until
 * Collect has deleted it on the server and told the listeners. Loading and collecting both run
 * under the waiting spinner.
 */
#include "online/tournament/tournament_manager.h"

#include <algorithm>

#include "online/gateway/nakama_manager.h"
#include "online/waiting/with_spinner.h"

namespace quorvex::online {
namespace {

constexpr int kRecordLimit = 50;

struct Events {
    Event<const PlayedTournamentResult&> prizeCollected;
};

}  // namespace

Event<const PlayedTournamentResult&>& TournamentManager::OnPrizeCollected() {
    return Slot<Events>().prizeCollected;
}

void TournamentManager::ShowTournament() {
    const auto manager = Instance();
    manager->StartTask(manager->LoadAndShowTournament());
}

Task<> TournamentManager::LoadAndShowTournament() {
    return WithSpinner(Load());
}

Task<> TournamentManager::Load() {
    // Opening also resets the list, which hides an earlier countdown or waiting text before the
    // new requests begin.
    parts.tournamentTab->Open();
    pastResult = co_await NakamaManager::Instance()->GetPlayedTournamentResult();
    co_await (pastResult ? LoadFinished(*pastResult) : LoadRunning());
}

Task<> TournamentManager::LoadFinished(PlayedTournamentResult result) const {
    const auto list = co_await NakamaManager::Instance()->GetTournamentResultList(result.tournamentId);
    parts.tournamentTab->ShowTournamentList(list ? list->CastToCustomTournamentRecords() : ScoreboardRecords{});
    parts.tournamentTab->OpenResultPopup(result);
}

Task<> TournamentManager::LoadRunning() const {
    const auto gateway = NakamaManager::Instance();
    const bool joined = co_await gateway->JoinTournamentIfNot();
    const auto status = co_await gateway->GetTournamentStatus();
    if (!status) {
        parts.tournamentTab->ShowTournamentList({});
    } else if (!joined) {
        parts.tournamentTab->WaitTournamentList(status->remainingTimeForNextTournament);
    } else {
        ScoreboardRecords rows = co_await gateway->GetTournamentRecords(kRecordLimit);
        parts.tournamentTab->ShowTournamentList(std::move(rows), status->remainingTimeForTournamentEnd);
    }
}

// The button still answers while its popup fades, and deleting a result twice succeeds.
void TournamentManager::CollectPrize() {
    if (pastResult) StartTask(WithSpinner(Collect()));
}

Task<> TournamentManager::Collect() {
    // A failed deletion keeps the result and its popup, so the player can press again.
    if (!co_await NakamaManager::Instance()->DeletePlayedTournamentResult()) co_return;
    // Emptied before the event is raised, so that of two overlapping collections only the first
    // reports the prize.
    if (const auto result = std::exchange(pastResult, std::nullopt)) OnPrizeCollected().Raise(*result);
    parts.tournamentTab->CloseResultPopup();
}

const TournamentManager::GiftBoxInterval* TournamentManager::FindGiftBox(int rank) const {
    for (const GiftBoxInterval& interval : parts.giftBoxIntervals) {
        // Both ends count, and where intervals overlap the earlier one wins.
        if (interval.minRank <= rank && rank <= interval.maxRank) return &interval;
    }
    return nullptr;
}

int TournamentManager::GetMaxPrizeRank() const {
    // Starts at 1, which is also the answer when there are no intervals.
    int rank = 1;
    for (const GiftBoxInterval& interval : parts.giftBoxIntervals) rank = std::max(rank, interval.maxRank);
    return rank;
}

}  // namespace quorvex::online
