/*
 * Works out the current language once, remembers it, and hands out that language's texts, sprite
 * names and letters from tables that load on first use. The state lives in the one instance that
 * Instance returns, with a slot per language, so going back to an earlier language loads nothing
 * again. A change of language is stored and then announced through an event, which lets listeners
 * fetch their texts anew.
 */
#include "core/localization/localization_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "platform/device.h"

namespace quorvex::core {
namespace {

using enum TarvelLocalizationLanguages;

constexpr std::string_view kLanguageKey = "Language";

TarvelLocalizationLanguages DeviceLanguage() {
    // Without a device, or with a language code other than the Turkish one, the answer is English.
    const auto& device = Slot<std::shared_ptr<platform::Device>>();
    return device && device->Language() == CodeOf(Turkish) ? Turkish : English;
}

TarvelLocalizationLanguages StoredLanguage() {
    // A missing preference reads as -1. A number outside kLanguages gives way to the device's
    // language.
    const auto stored = static_cast<TarvelLocalizationLanguages>(App().preferences.GetInt(kLanguageKey, -1));
    return std::ranges::find(kLanguages, stored) != kLanguages.end() ? stored : DeviceLanguage();
}

// Serves both texts and sprite names, since the two dictionary types are aliases of the same one;
// `kind` only words the error.
const std::string& LookUp(const LaguageContentsDictionary& table, LocalizationContents key, std::string_view kind) {
    const auto found = table.find(key);
    if (found != table.end()) return found->second;
    throw std::out_of_range(
        fmt::format("No {} {} for {}", NameOf(LocalizationManager::CurrentLanguage()), kind, NameOf(key)));
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    return Slot<LocalizationManager>();
}

TarvelLocalizationLanguages LocalizationManager::CurrentLanguage() {
    auto& held = Instance().currentLanguage;
    // A language taken from the device is not written to the preferences here, so without a choice
    // the next run asks the device again.
    if (!held) held = StoredLanguage();
    return *held;
}

void LocalizationManager::SetCurrentLanguage(TarvelLocalizationLanguages language) {
    // The exchange puts the new language in place before listeners run, so their lookups already
    // use it. If no language had been asked for yet, the old value is empty and equals nothing, so
    // even an unchanged choice is saved and announced.
    if (std::exchange(Instance().currentLanguage, language) == language) return;
    App().preferences.SetInt(kLanguageKey, static_cast<int>(language));
    OnLanguageChangedEvent().Raise(language);
}

Event<TarvelLocalizationLanguages>& LocalizationManager::OnLanguageChangedEvent() {
    return Instance().languageChanged;
}

std::string_view LocalizationManager::GetCultureInfo(TarvelLocalizationLanguages language) {
    return language == Turkish ? "tr-TR" : "en-US";
}

const std::string& LocalizationManager::Text(LocalizationContents key) {
    return LookUp(CurrentLocalizationContent(), key, "text");
}

const std::string& LocalizationManager::SpriteName(LocalizationContents key) {
    return LookUp(CurrentLocalizationSpriteContent(), key, "picture");
}

const LaguageContentsDictionary& LocalizationManager::CurrentLocalizationContent() {
    return CurrentTables().Contents;
}

const LaguageContentsSpriteDictionary& LocalizationManager::CurrentLocalizationSpriteContent() {
    return CurrentTables().SpriteContents;
}

const std::vector<Letter>& LocalizationManager::CurrentTutorialLetterSet() {
    return CurrentTables().TutorialLetterSet;
}

const LanguageSetSO& LocalizationManager::LetterSet() {
    auto& letterSet = Instance().letterSets[CurrentLanguage()];
    if (!letterSet) letterSet.emplace(CurrentLanguage());
    return *letterSet;
}

const LetterPoolForBotsSO& LocalizationManager::LetterPoolForBots() {
    auto& pool = Instance().letterPools[CurrentLanguage()];
    if (!pool) {
        const auto saved = ReadAsset(LetterPoolForBotsSO::AssetName(CurrentLanguage()));
        pool = LetterPoolForBotsSO::Load(nlohmann::json::parse(saved));
    }
    return *pool;
}

void LocalizationManager::DBG() const {
    LogInfo("{}", NameOf(CurrentLanguage()));
    LogInfo("{}", App().preferences.GetInt(kLanguageKey));
}

const LocalizationContentsSO& LocalizationManager::CurrentTables() {
    auto& tables = Instance().localizationSOs[CurrentLanguage()];
    // If loading throws, the slot stays empty and the next call tries again.
    if (!tables) tables = LocalizationContentsSO::Load(CurrentLanguage());
    return *tables;
}

}  // namespace quorvex::core
