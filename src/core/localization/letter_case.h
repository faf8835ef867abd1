#pragma once

#include <string>
#include <string_view>

#include "core/localization/language.h"

namespace quorvex::core {

/// Bytes that are no UTF-8 become the replacement character.
std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

// Case changes cover Latin-1 and the Turkish letters, and leave other scripts alone. Turkish pairs i with İ and ı with
// I.
char32_t ToUpper(char32_t character, TarvelLocalizationLanguages culture);
char32_t ToLower(char32_t character, TarvelLocalizationLanguages culture);
std::string ToUpper(std::string_view utf8, TarvelLocalizationLanguages culture);
std::string ToLower(std::string_view utf8, TarvelLocalizationLanguages culture);

}  // namespace quorvex::core
