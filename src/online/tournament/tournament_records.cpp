/*
 * Converts the tournament's records between wire objects, JSON and the scoreboard's rows, and
 * holds the prize table. The cast lets a finished tournament's results be shown by the same list
 * as running scores.
 */
#include "online/tournament/tournament_records.h"

#include <array>

#include "online/gateway/remote_call.h"

namespace quorvex::online {
namespace {

using platform::WireObject;

constexpr std::size_t kMostResults = 1000;
constexpr std::array kPrizes{400, 300, 200, 150, 100, 100, 100, 100, 100, 100};

}  // namespace

std::string PlayedTournamentResult::ToString() const {
    return fmt::format("PlayedTournamentResult\nrank {}\nscore : {}\ntournamentId : {}", rank, score, tournamentId);
}

NakamaTournamentData::Metadata NakamaTournamentData::Metadata::Read(const WireObject& object) {
    return {object.Int("avatarID"), object.Text("nickname")};
}

std::string NakamaTournamentData::ToJson() const {
    platform::OrderedJson face{{"avatarID", metadata.avatarID}};
    // An empty nickname is left out of the JSON instead of being sent blank.
    if (!metadata.nickname.empty()) face["nickname"] = metadata.nickname;
    return WritePayload({{"tournamentScore", tournamentScore}, {"metadata", face}});
}

TournamentResultList TournamentResultList::Read(const WireObject& object) {
    return {ReadRows(object, "result", kMostResults, [](const WireObject& row) -> TournamentResult {
        return {row.Int("rank"), row.Int("score"), NakamaTournamentData::Metadata::Read(row.Object("metadata"))};
    })};
}

std::vector<CustomTournamentRecord> TournamentResultList::CastToCustomTournamentRecords() const {
    std::vector<CustomTournamentRecord> rows;
    rows.reserve(result.size());
    // The names bind by position, so they must follow the field order of TournamentResult; rank
    // and score are both ints and would swap unnoticed.
    for (const auto& [rank, score, face] : result) {
        rows.push_back({.Score = score, .Rank = rank, .DisplayName = face.nickname, .AvatarIndex = face.avatarID});
    }
    return rows;
}

std::optional<int> TournamentExtensions::CalculatePrize(int rank) {
    if (rank < 1 || rank > std::ssize(kPrizes)) return std::nullopt;
    // Rank 1 takes the first entry, 400, and rank 10 the last, 100; rank 11 has already been
    // turned away.
    return kPrizes[rank - 1];
}

}  // namespace quorvex::online
