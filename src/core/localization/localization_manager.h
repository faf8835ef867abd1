#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/localization/language_set.h"
#include "core/localization/letter_pool_for_bots.h"
#include "core/localization/localization_tables.h"
#include "engine/base/event.h"

namespace quorvex::core {

/// The current language and its tables. It needs no scene, and reads each table when it is first asked for.
class LocalizationManager {
public:
    using TarvelLocalizationLanguages = core::TarvelLocalizationLanguages;

    static LocalizationManager& Instance();

    /// The stored choice, or else the device's language.
    static TarvelLocalizationLanguages CurrentLanguage();
    static void SetCurrentLanguage(TarvelLocalizationLanguages language);
    static engine::Event<TarvelLocalizationLanguages>& OnLanguageChangedEvent();
    static std::string_view GetCultureInfo(TarvelLocalizationLanguages language);

    /// Throws for a key that the table lacks; the import lets no such table through.
    static const std::string& Text(LocalizationContents key);
    /// The text with its placeholders filled.
    template <typename... Args>
    static std::string Text(LocalizationContents key, const Args&... arguments) {
        return FillPlaceholders(Text(key), std::vector<std::string>{fmt::format("{}", arguments)...});
    }
    /// Throws for a key without a picture.
    static const std::string& SpriteName(LocalizationContents key);

    static const LaguageContentsDictionary& CurrentLocalizationContent();
    static const LaguageContentsSpriteDictionary& CurrentLocalizationSpriteContent();
    static const std::vector<Letter>& CurrentTutorialLetterSet();
    static const LanguageSetSO& LetterSet();
    static const LetterPoolForBotsSO& LetterPoolForBots();

    /// Logs the current language and the stored one.
    void DBG() const;

private:
    static const LocalizationContentsSO& CurrentTables();

    std::optional<TarvelLocalizationLanguages> currentLanguage;
    engine::Event<TarvelLocalizationLanguages> languageChanged;
    PerLanguage<std::optional<LocalizationContentsSO>> localizationSOs;
    PerLanguage<std::optional<LanguageSetSO>> letterSets;
    PerLanguage<std::optional<LetterPoolForBotsSO>> letterPools;
};

}  // namespace quorvex::core
