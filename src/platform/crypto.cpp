/*
 * Wraps OpenSSL's random source, HMAC-SHA-256 and AES-256-GCM. Sealing draws a nonce, encrypts,
 * and joins nonce, tag and ciphertext in that order; unsealing cuts them apart by the same two
 * sizes and runs the same cipher routine the other way. A failure to seal throws, whereas data
 * that does not unseal gives an empty result.
 */
#include "platform/crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace quorvex::platform {
namespace {

// Both sizes fix the layout of sealed data, so changing either makes what is already stored
// unreadable. Twelve bytes is also the nonce length that GCM takes by default.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Encrypting fills the tag; decrypting checks it.
std::optional<std::string> RunGcm(Direction direction, std::string_view key, std::string_view nonce,
                                  std::string_view context, std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypting = direction == Direction::Encrypt;
    std::string output(input.size(), '\0');
    int length = 0;
    // The key length is checked first, because OpenSSL reads 32 bytes whatever the view holds. The
    // context goes in before the data and without an output buffer, which marks it as
    // authenticated only. When decrypting, the tag must be set before the final step, which checks
    // it; when encrypting, it can be read only after that step.
    const bool done = cipher && key.size() == kSecretKeyBytes &&
                      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, In(key), In(nonce), int(direction)) == 1 &&
                      EVP_CipherUpdate(cipher, nullptr, &length, In(context), int(context.size())) == 1 &&
                      EVP_CipherUpdate(cipher, Out(output), &length, In(input), int(input.size())) == 1 &&
                      (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1) &&
                      EVP_CipherFinal_ex(cipher, Out(output) + output.size(), &length) == 1 &&
                      (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1);
    // Decrypting fills the output before the tag is checked, so it is handed out only when the
    // whole chain succeeded.
    if (!done) return std::nullopt;
    return output;
}

}  // namespace

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), int(count)) != 1) throw std::runtime_error("The system gave no random bytes");
    return bytes;
}

std::string NewGuid() {
    std::string text;
    for (const char byte : SecureRandomBytes(16)) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    // The positions count the hyphens already put in, so they must be inserted in ascending order.
    for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
    // The digits that mark it as a random one.
    text[14] = '4';
    // The digit's character code picks one of the four: 'a' is 97, and 97 % 4 is 1, which gives
    // '9'.
    text[19] = "89ab"[text[19] % 4];
    return text;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), In(message), message.size(), Out(digest), &length)) {
        throw std::runtime_error("HMAC-SHA-256 is not available");
    }
    digest.resize(length);
    return digest;
}

bool SecretsEqual(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string Seal(std::string_view key, std::string_view context, std::string_view plain) {
    const std::string nonce = SecureRandomBytes(kNonceBytes);
    std::string tag(kTagBytes, '\0');
    const auto encrypted = RunGcm(Direction::Encrypt, key, nonce, context, plain, tag);
    if (!encrypted) throw std::runtime_error("AES-GCM encryption failed");
    return nonce + tag + *encrypted;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view context, std::string_view sealed) {
    // Below 28 bytes there is no room for the nonce and the tag, and substr could throw. Exactly
    // 28 bytes hold an empty plain text.
    if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string tag(sealed.substr(kNonceBytes, kTagBytes));
    return RunGcm(Direction::Decrypt, key, sealed.substr(0, kNonceBytes), context,
                  sealed.substr(kNonceBytes + kTagBytes), tag);
}

}  // namespace quorvex::platform
