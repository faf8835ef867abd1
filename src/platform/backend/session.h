#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace quorvex::platform {

/// A login: its two tokens, and what the first one says about the user. Never log the tokens.
struct Session {
    std::string authToken;
    std::string refreshToken;
    std::string userId;
    std::string username;
    std::chrono::sys_seconds expiresAt;
    /// The login that gave this session also made the account.
    bool created = false;
    /// What to log in with again once the refresh token is of no use. As secret as the tokens, and may be empty.
    std::string deviceId;

    /// Builds a session from stored tokens, without a request. An unreadable token gives one that has long expired.
    static Session Restore(std::string authToken, std::string refreshToken = {});

    template <typename Duration>
    bool HasExpiredAt(std::chrono::sys_time<Duration> time) const {
        return std::chrono::floor<std::chrono::seconds>(time) >= expiresAt;
    }
};

/// Calls share a session with their caller, because they renew it in place when the server finds it expired.
using SharedSession = std::shared_ptr<Session>;

}  // namespace quorvex::platform
