#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/sqlite.h"
#include "platform/backend/backend_records.h"

namespace quorvex::platform {

/// The accounts of the stand-in backend, one to a device.
class AccountStore {
public:
    AccountStore(engine::SqliteDatabase& db, std::uint64_t idSeed);

    std::optional<Account> Find(std::string_view userId);
    std::optional<Account> FindByDevice(std::string_view deviceId);
    Account Create(std::string_view deviceId, std::chrono::sys_seconds now);

    /// Refuses a user name that another account has.
    void Update(const Account& account, const AccountUpdate& update);
    void SetMetadata(std::string_view userId, std::string_view metadata);

private:
    /// A device id is all that a login takes, so it is not stored in the clear.
    std::string DigestOf(std::string_view deviceId) const;

    engine::SqliteDatabase& database;
    std::uint64_t seed;
    std::string digestKey;
};

}  // namespace quorvex::platform
