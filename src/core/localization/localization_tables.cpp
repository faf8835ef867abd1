/*
 * Loads one language's texts from its own file, and its sprite names and tutorial letters from a
 * settings file that the languages share, and fills numbered placeholders in texts.
 */
#include "core/localization/localization_tables.h"

#include "engine/base/assets.h"

namespace quorvex::core {
namespace {

nlohmann::json LanguageSetting(TarvelLocalizationLanguages language, std::string_view name) {
    // Reads and parses the whole file on each call, so Load does it twice; a missing language or
    // name throws.
    return nlohmann::json::parse(engine::ReadAsset("data/languages.json")).at(CodeOf(language)).at(name);
}

}  // namespace

std::string LocalizationContentsSO::TextAssetName(TarvelLocalizationLanguages language) {
    return fmt::format("text/{}.json", CodeOf(language));
}

LocalizationContentsSO LocalizationContentsSO::Load(TarvelLocalizationLanguages language) {
    return {
        .Contents = LaguageContentsDictionary::Load(nlohmann::json::parse(engine::ReadAsset(TextAssetName(language)))),
        .SpriteContents = LaguageContentsSpriteDictionary::Load(LanguageSetting(language, "SpriteContents")),
        .TutorialLetterSet = LoadTutorialLetterSet(language),
    };
}

std::vector<Letter> LocalizationContentsSO::LoadTutorialLetterSet(TarvelLocalizationLanguages language) {
    return LettersOf(LanguageSetting(language, "TutorialLetterSet").get<std::string>(), language);
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
    std::string filled;
    while (!text.empty()) {
        // Only a single digit counts, so {10} is copied as it stands.
        const bool braced = text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
        if (braced && text[1] - '0' < std::ssize(arguments)) {
            // The argument goes straight to the output and is not scanned again, so braces inside
            // it stay. With 3 as the one argument, "{0}/{1}" becomes "3/{1}".
            filled += arguments[text[1] - '0'];
            text.remove_prefix(3);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

}  // namespace quorvex::core
