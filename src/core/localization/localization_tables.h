#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/letter.h"
#include "core/localization/list_backed_dictionary.h"
#include "core/localization/localization_contents.h"

namespace quorvex::core {

using LaguageContentsDictionary = ListBackedDictionary<LocalizationContents, std::string>;
/// The values are sprite names.
using LaguageContentsSpriteDictionary = ListBackedDictionary<LocalizationContents, std::string>;

/// The texts and pictures of one language.
struct LocalizationContentsSO {
    LaguageContentsDictionary Contents;
    LaguageContentsSpriteDictionary SpriteContents;
    /// The keys that the tutorial offers, in order.
    std::vector<Letter> TutorialLetterSet;

    /// Where the import leaves `Contents`. The rest is written by hand in data/languages.json.
    static std::string TextAssetName(TarvelLocalizationLanguages language);
    static LocalizationContentsSO Load(TarvelLocalizationLanguages language);
    static std::vector<Letter> LoadTutorialLetterSet(TarvelLocalizationLanguages language);
};

/// Puts the arguments in place of {0}, {1}... Any other brace stays as it is, so no translation can make this throw.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);

}  // namespace quorvex::core
