#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/localization/language_set.h"
#include "engine/base/random.h"

namespace quorvex::core {

/// Consonants that are about equally common.
struct Bucket {
    std::vector<Letter> letters;

    bool operator==(const Bucket&) const = default;
};

/// A language's consonants from the most common to the rarest, so that an opponent's miss is a plausible one.
struct LetterPoolForBotsSO {
    std::vector<Bucket> Buckets;
    /// Only filled by SortConsonantLetters.
    std::map<Letter, int> letterCountInQuotesDictionary;

    /// Makes buckets of 7, 6, 5... consonants from the letters of all quotations. Ties keep the alphabet's order.
    static LetterPoolForBotsSO SortConsonantLetters(const LanguageSetSO& letterSet, std::span<const Letter> quoted);

    /// A letter of the first bucket that has any; empty ones before it are dropped. Throws when no letter is left.
    static Letter GetRandomLetter(std::vector<Bucket>& buckets, engine::Random& dice);
    /// Drops the letter's bucket when that empties it. False when no bucket has the letter.
    static bool RemoveLetterFromBucket(Letter letter, std::vector<Bucket>& buckets);

    static std::string AssetName(TarvelLocalizationLanguages language);
    nlohmann::json Save() const;
    static LetterPoolForBotsSO Load(const nlohmann::json& saved);
};

}  // namespace quorvex::core
