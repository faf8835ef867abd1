#pragma once

#include <algorithm>
#include <vector>

#include "core/localization/letter.h"

namespace quorvex::core {

/// The letters of one language in alphabetical order. They need no pictures: cells and keys draw them with the font.
struct LanguageSetSO {
    TarvelLocalizationLanguages Language;
    std::vector<Letter> Letters;

    explicit LanguageSetSO(TarvelLocalizationLanguages language)
        : Language(language),
          Letters(LettersOf(language == TarvelLocalizationLanguages::Turkish ? "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"
                                                                             : "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                            language)) {}

    bool Contains(Letter letter) const { return std::ranges::find(Letters, letter) != Letters.end(); }
};

}  // namespace quorvex::core
