#pragma once

#include <string>
#include <string_view>

namespace quorvex::core {

/// The cipher of saved data: Triple-DES in ECB mode under the build's pass phrase. Equal texts give equal results,
/// which is how enciphered keys are found again. It deters casual editing; real secrets go to ProtectedStorage.
class Crypto {
public:
    /// Starts OpenSSL and looks the cipher up, which takes a few milliseconds the first time. Any thread may call it,
    /// and the others then find it ready.
    static void Prepare();

    /// Gives Base64.
    static std::string Encrypt(std::string_view text);
    /// Throws for a text that Encrypt did not make.
    static std::string Decrypt(std::string_view base64);

    /// The same under another pass phrase, so that the cipher can be checked whatever the build's is.
    static std::string Encrypt(std::string_view text, std::string_view passPhrase);
    static std::string Decrypt(std::string_view base64, std::string_view passPhrase);
};

}  // namespace quorvex::core
