/*
 * Changes the case of text one code point at a time through two parallel tables, where a character
 * and its counterpart stand at the same index. The UTF-8 overloads decode, translate each code
 * point and encode again; upper and lower case differ only in which table is searched.
 */
#include "core/localization/letter_case.h"

#include <iterator>

#include <utf8.h>

namespace quorvex::core {
namespace {

// The dotted and dotless pairs come last, so that English finds the plain pair first.
constexpr std::u32string_view kSmall = U"abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþğşıi";
constexpr std::u32string_view kCapital = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞĞŞIİ";
// Translate uses an index found in one table on the other, so a shorter target table would be read
// past its end.
static_assert(kSmall.size() == kCapital.size());

char32_t Translate(char32_t character, std::u32string_view from, std::u32string_view to,
                   TarvelLocalizationLanguages culture) {
    // Small i stands in the table twice. For upper case, English stops at the first and gets I,
    // while Turkish searches from the back and gets İ.
    const auto index = culture == TarvelLocalizationLanguages::Turkish ? from.rfind(character) : from.find(character);
    return index == from.npos ? character : to[index];
}

std::string Translate(std::string_view utf8, std::u32string_view from, std::u32string_view to,
                      TarvelLocalizationLanguages culture) {
    auto text = ToCodePoints(utf8);
    for (char32_t& character : text) character = Translate(character, from, to, culture);
    return ToUtf8(text);
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
    // utf8to32 throws on malformed input, so bad bytes are replaced first.
    return utf8::utf8to32(utf8::replace_invalid(utf8));
}

std::string ToUtf8(std::u32string_view text) {
    std::string utf8;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(utf8));
    return utf8;
}

std::string ToUtf8(char32_t character) {
    return ToUtf8(std::u32string_view(&character, 1));
}

char32_t ToUpper(char32_t character, TarvelLocalizationLanguages culture) {
    return Translate(character, kSmall, kCapital, culture);
}

char32_t ToLower(char32_t character, TarvelLocalizationLanguages culture) {
    return Translate(character, kCapital, kSmall, culture);
}

std::string ToUpper(std::string_view utf8, TarvelLocalizationLanguages culture) {
    return Translate(utf8, kSmall, kCapital, culture);
}

std::string ToLower(std::string_view utf8, TarvelLocalizationLanguages culture) {
    return Translate(utf8, kCapital, kSmall, culture);
}

}  // namespace quorvex::core
