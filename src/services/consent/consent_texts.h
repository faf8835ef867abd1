#pragma once

#include <string>
#include <string_view>

namespace quorvex::services {

/// The privacy notice in one language. It follows the device's language, not the game's.
struct ConsentTexts {
    /// English for a language that has no texts of its own.
    static const ConsentTexts& For(std::string_view languageCode);
    static const ConsentTexts& ForDevice();

    /// Rich text, with links to the terms of use and the privacy policy.
    std::string Description() const;

    std::string_view language, header, accept, doNotSell, privacySettings;
    std::string_view leadIn, termsTitle, joiner, privacyTitle, tail;
};

}  // namespace quorvex::services
