#pragma once

#include "core/localization/letter.h"

namespace quorvex::core {

enum class LetterType { Consonant = 0, Vowel = 1, Numeric = 2, SpceialChar = 3, None = 4 };

enum class KeyboardMode { ConsonantInput = 0, VowelInput = 1, TextInput = 2 };

/// The kind of a key.
enum class ButtonType { Consonant = 0, Vowel = 1, Pass = 2, Backspace = 3, Back = 4, Guess = 5 };

/// What a key stands for. Keys hold one, and keyboard events carry a copy.
struct LetterObj {
    LetterType letterType = LetterType::None;
    Letter letter = Letter::None;

    static constexpr LetterObj Of(Letter letter) {
        if (letter == Letter::None) return {};
        return {IsVowelLetter(letter) ? LetterType::Vowel : LetterType::Consonant, letter};
    }

    bool operator==(const LetterObj&) const = default;
};

}  // namespace quorvex::core
