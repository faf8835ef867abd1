#pragma once

#include <array>

#include "core/localization/letter_obj.h"
#include "engine/engine.h"

namespace quorvex::gameplay {

/// The log's line for a key, in either kind of level.
inline void LogKey(core::LetterObj key, core::KeyboardMode mode, core::ButtonType type) {
    constexpr std::array kModes{"ConsonantInput", "VowelInput", "TextInput"};
    constexpr std::array kTypes{"Consonant", "Vowel", "Pass", "Backspace", "Back", "Guess"};
    LogWarning("===> KeyboardLetterPressedEvent -- {0} -- keyboardMode = {1} -- buttonType = {2}", key.letter,
               kModes.at(static_cast<std::size_t>(mode)), kTypes.at(static_cast<std::size_t>(type)));
}

}  // namespace quorvex::gameplay
