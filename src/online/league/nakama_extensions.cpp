#include "online/league/nakama_extensions.h"

#include "online/gateway/nakama_manager.h"

namespace quorvex::online {
namespace {

CustomLeagueRecord MakeRow(const LeagueResult& result, std::string ownerId, NakamaManager& gateway) {
    const auto& face = result.metadata;
    return {
        .ThisPlayer = gateway.IsCurrentUserByName(face.userName),
        .Score = result.score,
        .Rank = result.rank,
        .OwnerID = std::move(ownerId),
        .DisplayName = face.nickname,
        .AvatarURL = face.avatarURL,
        .StreakPoint = face.streak_point,
        .TrophyCount = face.trophy_count,
        .UserName = face.userName,
    };
}

void LogIfOwn(const CustomLeagueRecord& row, std::string_view owner) {
    if (!row.ThisPlayer) return;
    LogWarning(
        "{}\nUserName: {}\nDisplayName: {}\nAvatarURL: {}\nRank: {}\nScore: {}\nStreakPoint: {}\nTrophyCount: {}\n",
        owner, row.UserName, row.DisplayName, row.AvatarURL, row.Rank, row.Score, row.StreakPoint, row.TrophyCount);
}

}  // namespace

Standings NakamaExtensions::CastToCustomLeagueRecords(const std::vector<platform::ScoreRecord>& records,
                                                      NakamaManager& gateway) {
    Standings rows;
    try {
        for (const platform::ScoreRecord& record : records) {
            const LeagueResult result{ToInt32(record.rank), ToInt32(record.score),
                                      ReadRecord<NakamaLeagueData::LeagueMetadata>(record.metadata)};
            LogIfOwn(rows.emplace_back(MakeRow(result, record.ownerId, gateway)), "OwnerID: " + record.ownerId);
        }
    } catch (const platform::WireError& error) {
        LogError("Exception: {}", error.what());
    }
    return rows;
}

Standings NakamaExtensions::CastToCustomLeagueRecords(const LeagueResultList& list, NakamaManager& gateway) {
    Standings rows;
    for (const LeagueResult& result : list.result) {
        LogIfOwn(rows.emplace_back(MakeRow(result, "", gateway)), "This Player ==> OwnerID: null");
    }
    return rows;
}

int NakamaExtensions::ToInt32(std::int64_t number) {
    if (!std::in_range<int>(number)) throw platform::WireError("A score or a rank does not fit 32 bits");
    return static_cast<int>(number);
}

}  // namespace quorvex::online
