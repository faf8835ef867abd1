#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/sqlite.h"
#include "platform/sandbox/backend/backend_settings.h"
#include "platform/sandbox/backend/object_store.h"
#include "platform/sandbox/backend/score_table.h"

namespace quorvex::platform {

/// Players compete in small groups for a season, and find their result in storage when it is over. The league and the
/// tournament are both one of these. Only players who join are in a group.
class Competition {
public:
    using Time = std::chrono::sys_seconds;

    static constexpr int kGroupSize = 50;

    struct Rules {
        /// Names the storage collection, and starts each group's id.
        std::string name;
        /// The player's object that names the running group. Deleting it makes the player join again.
        std::string activeKey;
        /// The player's object that holds a result until it is claimed by deleting it.
        std::string resultKey;
        SeasonSchedule schedule;
        ScoreRule scoreRule = ScoreRule::Latest;
    };

    /// The running season as one player sees it.
    struct Standing {
        Time start;
        Time end;
        bool openToJoin = false;
        /// Both empty unless the player has joined.
        std::string groupId;
        std::optional<ScoreRecord> record;
    };

    /// How a player finished.
    struct Placing {
        std::string userId;
        int tier = 0;
        int rank = 0;
    };

    Competition(engine::SqliteDatabase& db, Rules competitionRules);

    Standing StandingOf(const std::string& userId, Time now);
    bool HasUnclaimedResult(const std::string& userId);
    bool IsRunningGroup(const std::string& groupId);

    /// Does nothing when it is too late to join. A player who was in a group of this season returns to it.
    void Join(const std::string& userId, int tier, const ScoreEntry& entry, Time now);
    void Submit(const std::string& userId, const ScoreEntry& entry, Time now);

    /// Turns every group whose time is up into stored results. It must have run for `now` before any other call.
    std::vector<Placing> Settle(Time now);

private:
    struct Group {
        std::string id;
        int tier = 0;
        Time start;
        Time end;
    };

    static std::optional<Group> NextGroup(engine::SqliteStatement& rows);

    std::optional<Group> GroupOf(const std::string& userId);
    Group GroupWithRoom(int tier, const Standing& season);
    std::optional<Group> EndedGroup(Time now);
    void StoreResults(const Group& group, const std::vector<ScoreRecord>& records);

    StorageId ActiveId(const std::string& userId) const { return {rules.name, rules.activeKey, userId}; }
    StorageId ResultId(const std::string& userId) const { return {rules.name, rules.resultKey, userId}; }

    engine::SqliteDatabase& database;
    ObjectStore objects;
    ScoreTable scores;
    Rules rules;
};

}  // namespace quorvex::platform
