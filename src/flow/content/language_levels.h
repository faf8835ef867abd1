#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "flow/content/level_attributes.h"

namespace quorvex::flow {

/// Every level of one language.
struct LanguageLevels {
    /// The main levels numbered from 1 to this are the scripted opening.
    static constexpr int kScriptedLevels = 20;

    MainLevelAttributes tutorial;
    /// Without the tutorial, with the scripted levels.
    std::vector<MainLevelAttributes> main;
    std::vector<BonusLevelAttributes> bonus;

    /// In the order of their numbers.
    std::vector<const MainLevelAttributes*> Scripted() const;

    static std::string AssetName(core::TarvelLocalizationLanguages language);
    /// Keeps only what the designers wrote: deriving the rest is quicker than reading it.
    nlohmann::json Save() const;
    static LanguageLevels Load(const nlohmann::json& saved, core::TarvelLocalizationLanguages language);
    /// The levels that the build imported.
    static LanguageLevels Load(core::TarvelLocalizationLanguages language);
};

}  // namespace quorvex::flow
