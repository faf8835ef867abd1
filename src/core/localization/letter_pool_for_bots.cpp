/*
 * Ranks a language's consonants by how often they occur among quoted letters and groups them into
 * shrinking buckets, which are saved as JSON strings of letters. The functions that draw and
 * remove letters work on a bucket list handed in by the caller and change it in place, so a pool
 * that must stay whole needs a copy passed in.
 */
#include "core/localization/letter_pool_for_bots.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace quorvex::core {
namespace {

constexpr std::size_t kFirstBucketSize = 7;

}  // namespace

LetterPoolForBotsSO LetterPoolForBotsSO::SortConsonantLetters(const LanguageSetSO& letterSet,
                                                              std::span<const Letter> quoted) {
    LetterPoolForBotsSO pool;
    auto& counts = pool.letterCountInQuotesDictionary;
    for (const Letter letter : letterSet.Letters) counts[letter] = static_cast<int>(std::ranges::count(quoted, letter));

    // A copy, since dropping the vowels and sorting must leave the letter set as it was.
    auto consonants = letterSet.Letters;
    std::erase_if(consonants, IsVowelLetter);
    std::ranges::stable_sort(consonants, std::greater(), [&](Letter letter) { return counts[letter]; });

    auto& buckets = pool.Buckets;
    for (const Letter letter : consonants) {
        // The limit falls by one with each bucket: with one bucket it is 7 + 1 - 1 = 7, with two
        // it is 6, so 21 consonants split into 7, 6, 5 and 3.
        if (buckets.empty() || buckets.back().letters.size() == kFirstBucketSize + 1 - buckets.size()) {
            buckets.emplace_back();
        }
        buckets.back().letters.push_back(letter);
    }
    return pool;
}

Letter LetterPoolForBotsSO::GetRandomLetter(std::vector<Bucket>& buckets, engine::Random& dice) {
    while (!buckets.empty() && buckets.front().letters.empty()) buckets.erase(buckets.begin());
    if (buckets.empty()) throw std::logic_error("LetterGroups is empty or null.");
    return dice.Pick(buckets.front().letters);
}

bool LetterPoolForBotsSO::RemoveLetterFromBucket(Letter letter, std::vector<Bucket>& buckets) {
    for (auto bucket = buckets.begin(); bucket != buckets.end(); ++bucket) {
        if (std::erase(bucket->letters, letter) == 0) continue;
        // The erase invalidates the iterator, so the loop has to end here.
        if (bucket->letters.empty()) buckets.erase(bucket);
        return true;
    }
    return false;
}

std::string LetterPoolForBotsSO::AssetName(TarvelLocalizationLanguages language) {
    return fmt::format("levels/letter_pool_{}.json", CodeOf(language));
}

nlohmann::json LetterPoolForBotsSO::Save() const {
    auto saved = nlohmann::json::array();
    for (const Bucket& bucket : Buckets) saved.push_back(ToString(bucket.letters));
    return saved;
}

LetterPoolForBotsSO LetterPoolForBotsSO::Load(const nlohmann::json& saved) {
    LetterPoolForBotsSO pool;
    for (const auto& capitals : saved) {
        pool.Buckets.push_back({LettersOf(capitals.get<std::string>(), TarvelLocalizationLanguages::English)});
    }
    return pool;
}

}  // namespace quorvex::core
