#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/sqlite.h"
#include "platform/backend/backend_records.h"

namespace quorvex::platform {

/// Which of a player's scores counts.
enum class ScoreRule { Latest, Best };

/// A score with the face that its player shows beside it.
struct ScoreEntry {
    std::int64_t score = 0;
    /// JSON.
    std::string metadata;
};

/// Ranked scores on named boards: each group of a season is one, and so is the leaderboard. Of two equal scores the
/// earlier ranks first.
class ScoreTable {
public:
    explicit ScoreTable(engine::SqliteDatabase& db) : database(db) {}

    void Submit(std::string_view board, std::string_view ownerId, const ScoreEntry& entry, ScoreRule rule);
    void Clear(std::string_view board);

    std::optional<ScoreRecord> Find(std::string_view board, std::string_view ownerId);
    std::vector<ScoreRecord> List(std::string_view board, int limit, std::int64_t skip = 0);
    /// As many rows as there are up to the limit, the owner's as near the middle as can be. The top, without one.
    std::vector<ScoreRecord> ListAround(std::string_view board, std::string_view ownerId, int limit);

private:
    engine::SqliteDatabase& database;
};

}  // namespace quorvex::platform
