/*
 * Rebuilds a login from stored tokens, taking the user and the expiry from the first token's
 * claims.
 */
#include "platform/backend/session.h"

#include <utility>

#include "platform/backend/jwt.h"

namespace quorvex::platform {

Session Session::Restore(std::string authToken, std::string refreshToken) {
    const auto claims = ReadJwt(authToken);
    if (!claims) return {.refreshToken = std::move(refreshToken)};
    // The claims own their strings, so moving authToken away leaves them intact.
    return {.authToken = std::move(authToken),
            .refreshToken = std::move(refreshToken),
            .userId = claims->userId,
            .username = claims->username,
            .expiresAt = claims->expiresAt};
}

}  // namespace quorvex::platform
