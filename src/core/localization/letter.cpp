/*
 * Converts between characters, text and letters through two parallel lists, in which a letter and
 * its capital share an index. Text is decoded into code points first, because some capitals take
 * more than one byte in UTF-8.
 */
#include "core/localization/letter.h"

#include <algorithm>
#include <array>

#include "core/localization/letter_case.h"

namespace quorvex::core {
namespace {

using enum Letter;

constexpr std::array kLetters{A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P,
                              Q, R, S, T, U, V, W, X, Y, Z, Ç, Ğ, İ, Ö, Ş, Ü};
constexpr std::u32string_view kCapitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÇĞİÖŞÜ";
// This compares lengths alone; a letter added to one list must go to the same place in the other.
static_assert(kLetters.size() == kCapitals.size());

}  // namespace

inline namespace LetterExtensions {

Letter CharToLetterEnum(char32_t character, TarvelLocalizationLanguages culture) {
    // The culture matters because Turkish pairs i with İ and ı with I.
    const auto index = kCapitals.find(ToUpper(character, culture));
    return index == kCapitals.npos ? None : kLetters[index];
}

char32_t LetterEnumToChar(Letter letter) {
    const auto found = std::ranges::find(kLetters, letter);
    // A letter outside the list, such as None, becomes a space.
    return found == kLetters.end() ? U' ' : kCapitals[found - kLetters.begin()];
}

std::string ToString(Letter letter) {
    return ToUtf8(LetterEnumToChar(letter));
}

std::string ToString(std::span<const Letter> letters) {
    std::string text;
    for (const Letter letter : letters) text += ToString(letter);
    return text;
}

std::vector<Letter> LettersOf(std::string_view text, TarvelLocalizationLanguages culture) {
    std::vector<Letter> letters;
    for (const char32_t character : ToCodePoints(text)) {
        // Characters without a letter are skipped, so "A-B" gives two letters.
        if (const Letter letter = CharToLetterEnum(character, culture); letter != None) letters.push_back(letter);
    }
    return letters;
}

}  // namespace LetterExtensions
}  // namespace quorvex::core
