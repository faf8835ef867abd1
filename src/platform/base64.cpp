/*
 * Converts between bytes and Base64 text on top of OpenSSL's block routines. The URL form is the
 * standard one with two characters swapped and the padding removed; decoding reverses both, so one
 * decoder reads either form.
 */
#include "platform/base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace quorvex::platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and EVP_EncodeBlock adds a
    // terminating zero: 4 bytes need 9, of which 8 are kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    text.resize(length);
    return text;
}

std::string EncodeBase64Url(std::string_view bytes) {
    std::string text = EncodeBase64(bytes);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text.substr(0, text.find_last_not_of('=') + 1));
    std::replace(digits.begin(), digits.end(), '-', '+');
    std::replace(digits.begin(), digits.end(), '_', '/');
    // A single left-over digit carries six bits, too few for a byte.
    if (digits.size() % 4 == 1 || digits.find_first_not_of(kAlphabet) != std::string::npos) return std::nullopt;

    // OpenSSL decodes whole groups of four only, and counts the padding as data.
    const size_t length = digits.size() * 3 / 4;
    // Seven digits hold 5 bytes: they are padded to 8, decode to 6, and the last byte is cut off
    // below.
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    std::string bytes(digits.size(), '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), int(digits.size()));
    bytes.resize(length);
    return bytes;
}

}  // namespace quorvex::platform
