#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/localization/language.h"

namespace quorvex::core {

// clang-format off
/// The letters of both alphabets. Vowels are even and consonants odd; the values are stored, so they never change.
/// `I` is the English capital and the dotless Turkish one.
enum class Letter {
    None = -1,
    A = 0, B = 1, C = 3, D = 5, E = 2, F = 7, G = 9, H = 11, I = 4, J = 13, K = 15, L = 17, M = 19,
    N = 21, O = 6, P = 23, Q = 25, R = 27, S = 29, T = 31, U = 8, V = 33, W = 35, X = 37, Y = 39, Z = 41,
    Ç = 43, Ğ = 45, İ = 10, Ö = 12, Ş = 51, Ü = 14,
};
// clang-format on

inline namespace LetterExtensions {

constexpr bool IsVowelLetter(Letter letter) {
    return static_cast<int>(letter) % 2 == 0;
}

constexpr bool IsConsonantLetter(Letter letter) {
    return letter != Letter::None && !IsVowelLetter(letter);
}

/// Takes either case. `None` for anything that is no letter of the game.
Letter CharToLetterEnum(char32_t character, TarvelLocalizationLanguages culture = TarvelLocalizationLanguages::English);
/// The capital; a space for `None`.
char32_t LetterEnumToChar(Letter letter);

/// The capitals as UTF-8, for labels and logs.
std::string ToString(Letter letter);
std::string ToString(std::span<const Letter> letters);
/// The letters of a UTF-8 text, without anything else that it holds.
std::vector<Letter> LettersOf(std::string_view text, TarvelLocalizationLanguages culture);

}  // namespace LetterExtensions

}  // namespace quorvex::core

template <>
struct fmt::formatter<quorvex::core::Letter> : fmt::formatter<fmt::string_view> {
    auto format(quorvex::core::Letter letter, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(quorvex::core::ToString(letter), context);
    }
};
