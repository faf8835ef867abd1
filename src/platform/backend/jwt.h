#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex::platform {

/// What a session token says.
struct JwtClaims {
    std::string userId;
    std::string username;
    std::chrono::sys_seconds expiresAt;
};

/// Reads a token without checking who signed it, as a client must. Gives nothing for a text that is no token.
std::optional<JwtClaims> ReadJwt(std::string_view token);

std::string SignJwt(const JwtClaims& claims, std::string_view key);

/// Reads a token only if it was signed with this key. The algorithm is always HS256, whatever the token's header says.
std::optional<JwtClaims> VerifyJwt(std::string_view token, std::string_view key);

}  // namespace quorvex::platform
