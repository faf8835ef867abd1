#pragma once

#include <array>
#include <string_view>

namespace quorvex::core {

/// The languages of the game. The values are saved.
enum class TarvelLocalizationLanguages { English = 0, Turkish = 1 };

inline constexpr std::array kLanguages{TarvelLocalizationLanguages::English, TarvelLocalizationLanguages::Turkish};

constexpr std::string_view NameOf(TarvelLocalizationLanguages language) {
    return language == TarvelLocalizationLanguages::Turkish ? "Turkish" : "English";
}

/// The two-letter code, which also names the language's assets.
constexpr std::string_view CodeOf(TarvelLocalizationLanguages language) {
    return language == TarvelLocalizationLanguages::Turkish ? "tr" : "en";
}

/// One `T` for each language.
template <typename T>
struct PerLanguage {
    T english{}, turkish{};

    T& operator[](TarvelLocalizationLanguages language) {
        return language == TarvelLocalizationLanguages::Turkish ? turkish : english;
    }
    const T& operator[](TarvelLocalizationLanguages language) const {
        return language == TarvelLocalizationLanguages::Turkish ? turkish : english;
    }
};

}  // namespace quorvex::core
