// The input is tried as a session token, and as the claims inside one.

#include "fuzz/fuzz.h"
#include "platform/backend/jwt.h"
#include "platform/backend/session.h"
#include "platform/base64.h"

namespace quorvex::fuzz {
namespace {

using namespace platform;

constexpr std::string_view kKey = "a key that no input knows";

void CheckToken(const std::string& token) {
    // The key never signed this input, so verification has to fail even where ReadJwt below can
    // read the claims.
    Require(!VerifyJwt(token, kKey), "a token is not believed without its signature");
    const Session session = Session::Restore(token);
    const auto claims = ReadJwt(token);
    if (!claims) {
        // A default sys_seconds is the start of the clock's epoch. A session that has expired by
        // then counts as expired at any later time too.
        return Require(session.authToken.empty() && session.HasExpiredAt(std::chrono::sys_seconds()),
                       "an unreadable token is never sent");
    }
    // The length is given because a plain literal would end at its null character and leave that
    // one out of the search.
    Require(token.find_first_of(std::string_view("\r\n\0", 3)) == token.npos, "a token cannot leave its header line");
    const auto again = VerifyJwt(SignJwt(*claims, kKey), kKey);
    Require(again && again->userId == session.userId && again->username == session.username &&
                again->expiresAt == session.expiresAt,
            "claims survive being signed");
}

}  // namespace

void Check(std::string_view input) {
    CheckToken(std::string(input));
    // The input becomes the middle of three parts, encoded first, so arbitrary bytes reach the
    // claims reader without having to form a token themselves.
    CheckToken("e30." + EncodeBase64Url(input) + ".c2ln");
}

}  // namespace quorvex::fuzz
