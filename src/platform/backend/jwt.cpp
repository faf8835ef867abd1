/*
 * Writes, checks and reads tokens of the form header.claims.signature. SignJwt signs the encoded
 * text of the first two parts; VerifyJwt computes that signature again and only then lets ReadJwt
 * decode the claims. ReadJwt checks neither the signature nor the expiry, and VerifyJwt leaves the
 * expiry to its caller.
 */
#include "platform/backend/jwt.h"

#include <algorithm>

#include "platform/backend/wire_object.h"
#include "platform/base64.h"
#include "platform/crypto.h"

namespace quorvex::platform {
namespace {

// Only written, never compared: VerifyJwt uses HMAC-SHA256 whatever algorithm a token names.
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

/// A token is sent in a header line, which other characters could break out of.
bool IsTokenCharacter(char c) {
    return c > ' ' && c <= '~';
}

std::string Signature(std::string_view content, std::string_view key) {
    return EncodeBase64Url(HmacSha256(key, content));
}

}  // namespace

std::optional<JwtClaims> ReadJwt(std::string_view token) {
    if (std::ranges::count(token, '.') != 2 || !std::ranges::all_of(token, IsTokenCharacter)) return std::nullopt;
    // The claims lie between the two dots: in "aa.bbb.cc" start is 3 and the last dot is at 6,
    // which leaves the 3 characters "bbb".
    const size_t start = token.find('.') + 1;
    const auto text = DecodeBase64(token.substr(start, token.rfind('.') - start));
    if (!text) return std::nullopt;
    try {
        const auto claims = WireObject::Parse(*text);
        return JwtClaims{.userId = claims.Text("uid"),
                         .username = claims.Text("usn"),
                         .expiresAt = std::chrono::sys_seconds(std::chrono::seconds(claims.Int64("exp")))};
    } catch (const WireError&) {
        return std::nullopt;
    }
}

std::string SignJwt(const JwtClaims& claims, std::string_view key) {
    const std::string body = WriteWireJson(
        {{"uid", claims.userId}, {"usn", claims.username}, {"exp", claims.expiresAt.time_since_epoch().count()}});
    const std::string content = EncodeBase64Url(kHeader) + '.' + EncodeBase64Url(body);
    return content + '.' + Signature(content, key);
}

std::optional<JwtClaims> VerifyJwt(std::string_view token, std::string_view key) {
    // Everything before the last dot is signed, exactly as it was sent, so the claims need not be
    // encoded again.
    const size_t dot = token.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    if (!SecretsEqual(token.substr(dot + 1), Signature(token.substr(0, dot), key))) return std::nullopt;
    return ReadJwt(token);
}

}  // namespace quorvex::platform
