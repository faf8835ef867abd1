/*
 * Stores scores in SQLite and works out ranks as they are read, so no rank is kept that a later
 * score could make stale. Submit goes through Find to learn what the owner already has, and Find
 * counts the rows ahead and lets List read the one row at that offset. ListAround builds on both
 * to place its window. The count in Find and the ORDER BY in List must therefore sort alike:
 * higher score first, then lower arrival.
 */
#include "platform/sandbox/backend/score_table.h"

#include <algorithm>
#include <limits>

namespace quorvex::platform {
namespace {

/// The game reads scores as 32-bit numbers, and one that it cannot read would cut the list short for everybody.
constexpr std::int64_t kMaxScore = std::numeric_limits<std::int32_t>::max();

}  // namespace

void ScoreTable::Submit(std::string_view board, std::string_view ownerId, const ScoreEntry& entry, ScoreRule rule) {
    // A score of -5 is kept as 0, and one of 3,000,000,000 as 2,147,483,647.
    const auto score = std::clamp<std::int64_t>(entry.score, 0, kMaxScore);
    const auto held = Find(board, ownerId);
    // With 50 held, a 40 replaces it under Latest but not under Best; another 50 replaces it under
    // neither.
    if (held && (rule == ScoreRule::Best ? score <= held->score : score == held->score)) {
        // The row stays, and with it its place among equals.
        database.Execute("UPDATE scores SET metadata = ? WHERE board = ? AND owner_id = ?", entry.metadata, board,
                         ownerId);
        return;
    }
    // REPLACE drops the old row, and its arrival is not carried over to the new one.
    database.Execute("INSERT OR REPLACE INTO scores (board, owner_id, score, metadata) VALUES (?, ?, ?, ?)", board,
                     ownerId, score, entry.metadata);
}

void ScoreTable::Clear(std::string_view board) {
    database.Execute("DELETE FROM scores WHERE board = ?", board);
}

std::optional<ScoreRecord> ScoreTable::Find(std::string_view board, std::string_view ownerId) {
    // The owner is left out of the count, so the leader gets 0, which is the offset List needs.
    auto row = database.Query(
        "SELECT (SELECT count(*) FROM scores other WHERE other.board = own.board AND "
        "        (other.score > own.score OR (other.score = own.score AND other.arrival < own.arrival))) "
        "FROM scores own WHERE board = ? AND owner_id = ?",
        board, ownerId);
    if (!row.Step()) return std::nullopt;
    return List(board, 1, row.Integer(0)).at(0);
}

std::vector<ScoreRecord> ScoreTable::List(std::string_view board, int limit, std::int64_t skip) {
    // The join drops owners without an account while Find still counts them, so ranks hold only if
    // every owner has one.
    auto row = database.Query(
        "SELECT owner_id, username, score, scores.metadata FROM scores JOIN accounts ON accounts.id = owner_id "
        "WHERE board = ? ORDER BY score DESC, arrival LIMIT ? OFFSET ?",
        board, limit, skip);
    std::vector<ScoreRecord> records;
    for (std::int64_t rank = skip + 1; row.Step(); ++rank) {
        records.push_back({row.Text(0), row.Text(1), row.Integer(2), rank, row.Text(3)});
    }
    return records;
}

std::vector<ScoreRecord> ScoreTable::ListAround(std::string_view board, std::string_view ownerId, int limit) {
    const auto own = Find(board, ownerId);
    if (!own) return List(board, limit);
    auto size = database.Query("SELECT count(*) FROM scores WHERE board = ?", board);
    size.Step();
    // Of 12 rows with a limit of 5, rank 11 asks for offset 8, but the last full window starts at
    // 7, so ranks 8 to 12 come back. Rank 1 gives -2, which the next line raises to 0.
    const std::int64_t skip = std::min(own->rank - 1 - limit / 2, size.Integer(0) - limit);
    return List(board, limit, std::max<std::int64_t>(skip, 0));
}

}  // namespace quorvex::platform
