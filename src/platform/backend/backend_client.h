#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "platform/backend/backend_records.h"
#include "platform/backend/backend_result.h"
#include "platform/backend/http_transport.h"
#include "platform/backend/retry_policy.h"
#include "platform/backend/session.h"
#include "platform/backend/wire_object.h"

namespace quorvex::platform {

/// Speaks the backend's wire. A call ends on a later frame, never throws and logs nothing; it keeps what it needs, so
/// the client may be replaced while calls are under way. When the server finds a session expired, the call renews it
/// once, by a new login if need be, and is repeated; an error with status 401 after that means that the account is
/// gone.
class BackendClient {
public:
    struct Options {
        std::shared_ptr<HttpTransport> transport;
        /// Scheme, host and port, as in "https://example.com:7350". An in-process transport needs none.
        std::string url;
        std::string serverKey;
        /// For calls that bring no policy of their own.
        RetryPolicy retry;
        /// Told when a call has renewed its session, so that the new tokens can be stored.
        std::function<void(const SharedSession&)> onSessionRenewed;
    };

    template <typename T = std::monostate>
    using Reply = engine::Task<BackendResult<T>>;
    using OwnRetry = std::optional<RetryPolicy>;
    using Variables = std::map<std::string, std::string>;

    explicit BackendClient(Options clientOptions);

    /// Without `create`, a device that has no account fails with status 404.
    Reply<SharedSession> AuthenticateDevice(std::string_view deviceId, bool create, const Variables& variables = {},
                                            OwnRetry retry = {}) const;
    /// Gives a new session and leaves the old one as it is.
    Reply<SharedSession> RefreshSession(const Session& session, OwnRetry retry = {}) const;

    // Without a session, the calls below fail with status 401.

    Reply<Account> GetAccount(SharedSession session, OwnRetry retry = {}) const;
    Reply<> UpdateAccount(SharedSession session, const AccountUpdate& update, OwnRetry retry = {}) const;

    /// Runs a remote function and gives its payload. One that must not run twice needs a policy without retries.
    Reply<std::string> Rpc(SharedSession session, std::string_view function, std::string_view payload = {},
                           OwnRetry retry = {}) const;

    /// Gives those of the objects that exist.
    Reply<std::vector<StorageObject>> ReadStorageObjects(SharedSession session,
                                                         const std::vector<StorageId>& ids) const;
    /// Deletes the player's own objects; the user ids are not sent.
    Reply<> DeleteStorageObjects(SharedSession session, const std::vector<StorageId>& ids) const;

    /// A record that cannot be read is left out of the rows, and the listing goes on.
    Reply<RowsRead<ScoreRecord>> ListTournamentRecords(SharedSession session, std::string_view tournamentId,
                                                       int limit) const;
    Reply<RowsRead<ScoreRecord>> ListLeaderboardRecords(SharedSession session, std::string_view leaderboardId,
                                                        int limit) const;
    Reply<RowsRead<ScoreRecord>> ListLeaderboardRecordsAroundOwner(SharedSession session,
                                                                   std::string_view leaderboardId,
                                                                   std::string_view ownerId, int limit) const;

private:
    Options options;
};

}  // namespace quorvex::platform
