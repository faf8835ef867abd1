#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/backend/http.h"
#include "platform/sandbox/backend/backend_settings.h"
#include "platform/sandbox/backend/game_functions.h"

namespace quorvex::platform {

/// The stand-in for the game's server: one request handler over one SQLite file. The game embeds it, and
/// quorvex-backend serves it over HTTP. It has no thread or timer; a season is settled by the first request after it.
class SandboxBackend {
public:
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    /// Throws when the database cannot be opened.
    SandboxBackend(const std::filesystem::path& dataDir, BackendSettings backendSettings, BackendCalendar source);

    /// Any thread may call. A request takes effect as a whole or not at all, and every failure is a reply.
    HttpResponse Handle(const HttpRequest& request);

private:
    using Time = std::chrono::sys_seconds;

    /// A request with its address taken apart.
    struct Incoming {
        const HttpRequest& http;
        HttpTarget target;
        Time now;

        /// A `*` in the path stands for any one segment.
        bool Is(std::string_view method, std::string_view path) const;
    };

    nlohmann::json Route(const Incoming& request);
    nlohmann::json RouteSignedIn(const Incoming& request, const Account& account);

    void RequireServerKey(const Incoming& request) const;
    Account RequireToken(std::string_view token, std::string_view key, Time now);
    nlohmann::json AuthenticateDevice(const Incoming& request);
    nlohmann::json RefreshSession(const Incoming& request);
    nlohmann::json NewSession(const Account& account, bool created, Time now) const;

    nlohmann::json UpdateAccount(const Incoming& request, const Account& account);
    nlohmann::json CallFunction(const Incoming& request, const Account& account);
    nlohmann::json ReadObjects(const Incoming& request, const Account& account);
    nlohmann::json DeleteObjects(const Incoming& request, const Account& account);
    nlohmann::json ListGroup(const Incoming& request);
    nlohmann::json ListLeaderboard(const Incoming& request);

    std::mutex mutex;
    BackendSettings settings;
    BackendCalendar calendar;
    engine::SqliteDatabase database;
    /// Two keys, so that neither kind of token passes for the other.
    std::string authTokenKey;
    std::string refreshTokenKey;
    AccountStore accounts;
    ObjectStore objects;
    ScoreTable scores;
    GameFunctions functions;
};

}  // namespace quorvex::platform
