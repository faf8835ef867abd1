/*
 * Keeps the accounts table, where an account is found by its id or by a keyed digest of its device
 * id. Create draws the id and user name from a seeded generator and reads the new row back, so the
 * result carries the defaults that the schema fills in. Update lays the fields that were given
 * over the account passed in, and throws an ApiError if the user name belongs to someone else.
 */
#include "platform/sandbox/backend/account_store.h"

#include <random>

#include "platform/base64.h"
#include "platform/crypto.h"
#include "platform/sandbox/backend/api_error.h"
#include "platform/sandbox/backend/backend_database.h"

namespace quorvex::platform {
namespace {

/// Replaces each '#' of the pattern with a letter of the alphabet.
std::string Fill(std::string pattern, std::string_view alphabet, std::mt19937& dice) {
    for (char& c : pattern) {
        // Other characters of the pattern stay as they are. With the sixteen hex digits, a roll of
        // 35 gives 35 % 16 = 3 and so the digit '3'.
        if (c == '#') c = alphabet[dice() % alphabet.size()];
    }
    return pattern;
}

}  // namespace

AccountStore::AccountStore(engine::SqliteDatabase& db, std::uint64_t idSeed)
    : database(db), seed(idSeed), digestKey(BackendSecret(db, "device_digest")) {}

std::optional<Account> AccountStore::Find(std::string_view userId) {
    // The columns must keep the order of Account's fields, which are filled by position. The
    // creation time is stored in Unix seconds and read as UTC text: 86400 becomes
    // 1970-01-02T00:00:00Z.
    auto row = database.Query(
        "SELECT id, username, display_name, avatar_url, location, metadata, "
        "strftime('%Y-%m-%dT%H:%M:%SZ', created_at, 'unixepoch') FROM accounts WHERE id = ?",
        userId);
    if (!row.Step()) return std::nullopt;
    return Account{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5), row.Text(6)};
}

std::optional<Account> AccountStore::FindByDevice(std::string_view deviceId) {
    // The same device id gives the same digest under the stored key, so a plain comparison finds
    // the row.
    auto row = database.Query("SELECT id FROM accounts WHERE device_digest = ?", DigestOf(deviceId));
    return row.Step() ? Find(row.Text(0)) : std::nullopt;
}

Account AccountStore::Create(std::string_view deviceId, std::chrono::sys_seconds now) {
    // Seeded by the number of accounts too, so that a restart with the same seed does not repeat an id.
    auto count = database.Query("SELECT count(*) FROM accounts");
    count.Step();
    // A seed_seq keeps only the low 32 bits of each number, so the upper half of the seed is
    // passed separately.
    std::seed_seq seeds{seed, seed >> 32, std::uint64_t(count.Integer(0))};
    std::mt19937 dice(seeds);
    // The fixed 4 and 8 give the id the form of a version 4 UUID.
    const std::string id = Fill("########-####-4###-8###-############", "0123456789abcdef", dice);
    const std::string username = Fill("############", "abcdefghijklmnopqrstuvwxyz", dice);

    // The table takes a device digest only once, so this is for a device that FindByDevice does
    // not know.
    database.Execute("INSERT INTO accounts (id, device_digest, username, created_at) VALUES (?, ?, ?, ?)", id,
                     DigestOf(deviceId), username, now.time_since_epoch().count());
    return Find(id).value();
}

void AccountStore::Update(const Account& account, const AccountUpdate& update) {
    // An empty user name counts as not given and keeps the old one, whereas an empty display name,
    // avatar or location overwrites what was there.
    const std::string username = update.username.value_or("").empty() ? account.username : *update.username;
    // The account's own row is left out, so saving an unchanged name is no conflict.
    if (database.Query("SELECT 1 FROM accounts WHERE username = ? AND id <> ?", username, account.id).Step()) {
        throw ApiError(http_status::kConflict, "The user name is taken.");
    }
    database.Execute("UPDATE accounts SET username = ?, display_name = ?, avatar_url = ?, location = ? WHERE id = ?",
                     username, update.displayName.value_or(account.displayName),
                     update.avatarUrl.value_or(account.avatarUrl), update.location.value_or(account.location),
                     account.id);
}

void AccountStore::SetMetadata(std::string_view userId, std::string_view metadata) {
    database.Execute("UPDATE accounts SET metadata = ? WHERE id = ?", metadata, userId);
}

std::string AccountStore::DigestOf(std::string_view deviceId) const {
    return EncodeBase64(HmacSha256(digestKey, deviceId));
}

}  // namespace quorvex::platform
