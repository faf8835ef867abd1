/*
 * Turns a language's levels into JSON and back. Each level becomes a short array read by position,
 * so saving and loading must agree on the order. Loading passes the texts through the level
 * constructors, which work out letters and words again.
 */
#include "flow/content/language_levels.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::flow {
namespace {

using nlohmann::json;

// A level is saved as its texts, followed by the two values of its kind.
json SaveLevel(const LevelAttributes& level, const json& first, const json& second) {
    // Bound by position: a member added to LevelText or moved in it must be matched here and in
    // LoadText.
    const auto& [id, layout, text, category, info, open] = level.Source();
    return json::array({json::array({id, layout, text, category, info, open}), first, second});
}

LevelText LoadText(const json& level) {
    const json& text = level.at(0);
    return {text.at(0), text.at(1), text.at(2), text.at(3), text.at(4), text.at(5)};
}

json SaveMain(const MainLevelAttributes& level) {
    return SaveLevel(level, level.DifficultyTier(), level.NotRandomLevel);
}

MainLevelAttributes LoadMain(const json& saved, core::TarvelLocalizationLanguages language) {
    // The tier goes in through the constructor; the flag is no parameter of it and is set
    // afterwards.
    MainLevelAttributes level(language, LoadText(saved), saved.at(1));
    level.NotRandomLevel = saved.at(2);
    return level;
}

}  // namespace

// The pointers lead into `main`, so they must not outlive it, and adding levels to it may leave
// them dangling. The sort is needed because `main` keeps the order of the saved data.
std::vector<const MainLevelAttributes*> LanguageLevels::Scripted() const {
    std::vector<const MainLevelAttributes*> scripted;
    for (const auto& level : main) {
        if (level.LevelIDNumber() <= kScriptedLevels) scripted.push_back(&level);
    }
    std::ranges::sort(scripted, {}, &LevelAttributes::LevelIDNumber);
    return scripted;
}

std::string LanguageLevels::AssetName(core::TarvelLocalizationLanguages language) {
    return fmt::format("levels/{}.json", CodeOf(language));
}

// A main level of tier 2 becomes [[six texts], 2, false], the last value being NotRandomLevel. A
// bonus level ends with its consonants and then its vowels, the order in which Load hands them to
// the constructor.
json LanguageLevels::Save() const {
    json saved{{"tutorial", SaveMain(tutorial)}, {"main", json::array()}, {"bonus", json::array()}};
    for (const auto& level : main) saved["main"].push_back(SaveMain(level));
    for (const auto& level : bonus) {
        saved["bonus"].push_back(SaveLevel(level, level.numberOfConsonantSelection, level.numberOfVowelSelections));
    }
    return saved;
}

// A missing section throws, and so does a level id without a number.
LanguageLevels LanguageLevels::Load(const json& saved, core::TarvelLocalizationLanguages language) {
    LanguageLevels levels{.tutorial = LoadMain(saved.at("tutorial"), language)};
    for (const json& level : saved.at("main")) levels.main.push_back(LoadMain(level, language));
    for (const json& level : saved.at("bonus")) {
        levels.bonus.emplace_back(language, LoadText(level), level.at(1), level.at(2));
    }
    return levels;
}

LanguageLevels LanguageLevels::Load(core::TarvelLocalizationLanguages language) {
    return Load(json::parse(engine::ReadAsset(AssetName(language))), language);
}

}  // namespace quorvex::flow
