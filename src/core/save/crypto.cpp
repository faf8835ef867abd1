/*
 * Turns text into enciphered Base64 and back through OpenSSL. Both directions meet in RunCipher,
 * which uses the MD5 digest of the pass phrase as the key; the overloads without a pass phrase
 * supply the build's. The algorithms are fetched once and shared by all calls, and a failure at
 * any step is thrown as std::runtime_error.
 */
#include "core/save/crypto.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/base64.h"

namespace quorvex::core {
namespace {

// The CMake setting QUORVEX_SAVE_PASS_PHRASE. A generated file keeps it off command lines and out of build logs.
constexpr std::string_view kBuildPassPhrase =
#include "save_pass_phrase.inc"
    ;

// The values are the ones EVP_CipherInit_ex expects for its direction argument, so they must not
// change.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// OpenSSL looks an algorithm up on every use unless it is fetched once and kept.
struct Algorithms {
    std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> digest{EVP_MD_fetch(nullptr, "MD5", nullptr), EVP_MD_free};
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher{EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr),
                                                                   EVP_CIPHER_free};
};

// The static is built once, even when several threads arrive together. A fetch that fails leaves a
// null pointer for the rest of the run, and RunCipher then throws on every call.
const Algorithms& Fetched() {
    static const Algorithms algorithms;
    return algorithms;
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view passPhrase) {
    const Algorithms& algorithms = Fetched();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // MD5 fills 16 of these bytes, which is exactly the key length of DES-EDE.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    // Enciphering pads to the next full block of 8 and always adds something: 5 bytes become 8,
    // and 8 become 16. The extra room covers that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    int body = 0, tail = 0;
    EVP_MD* md5 = algorithms.digest.get();
    EVP_CIPHER* tripleDes = algorithms.cipher.get();
    // The chain stops at the first failure, so a null context or algorithm is never used. When
    // deciphering, the final step also checks the padding.
    const bool done =
        cipher && md5 && tripleDes &&
        EVP_Digest(passPhrase.data(), passPhrase.size(), digest.data(), nullptr, md5, nullptr) == 1 &&
        EVP_CipherInit_ex(cipher.get(), tripleDes, nullptr, digest.data(), nullptr, int(direction)) == 1 &&
        EVP_CipherUpdate(cipher.get(), out, &body, in, int(input.size())) == 1 &&
        EVP_CipherFinal_ex(cipher.get(), out + body, &tail) == 1;
    if (!done) {
        throw std::runtime_error(direction == Direction::Encrypt ? "Triple-DES is not available"
                                                                 : "the text does not decipher");
    }
    // Deciphering holds the last block back until the final step, so only the sum is the true
    // length: 16 bytes that carry 8 give a body of 8 and a tail of 0.
    output.resize(body + tail);
    return output;
}

}  // namespace

void Crypto::Prepare() {
    Fetched();
}

std::string Crypto::Encrypt(std::string_view text) {
    return Encrypt(text, kBuildPassPhrase);
}

std::string Crypto::Decrypt(std::string_view base64) {
    return Decrypt(base64, kBuildPassPhrase);
}

std::string Crypto::Encrypt(std::string_view text, std::string_view passPhrase) {
    return platform::EncodeBase64(RunCipher(Direction::Encrypt, text, passPhrase));
}

std::string Crypto::Decrypt(std::string_view base64, std::string_view passPhrase) {
    const auto bytes = platform::DecodeBase64(base64);
    if (!bytes) throw std::runtime_error("the enciphered text is not Base64");
    return RunCipher(Direction::Decrypt, *bytes, passPhrase);
}

}  // namespace quorvex::core
