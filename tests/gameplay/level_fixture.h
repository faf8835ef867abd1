#pragma once

#include <string>

#include "gameplay/level/main_level_events.h"
#include "gameplay/opponents/bot.h"

namespace quorvex::test {

/// The state, bus and hub of a main level with its three contestants seated, and no scene.
struct SeatedLevel {
    explicit SeatedLevel(const std::string& quote, gameplay::BotDifficicultyTierEnum tier = {},
                         core::TarvelLocalizationLanguages language = core::TarvelLocalizationLanguages::English) {
        const core::LanguageSetSO alphabet(language);
        const auto letters = core::LettersOf(quote, language);
        state.Init(letters, core::LetterPoolForBotsSO::SortConsonantLetters(alphabet, {}), quote);
        state.InitKeyboardData(alphabet.Letters);
        bot = &state.AddBot(std::make_unique<gameplay::Bot>(0, "Olive", nullptr, tier));
        state.AddBot(std::make_unique<gameplay::Bot>(1, "Bruno", nullptr, tier));
        state.CreateHumanPlayer("You", nullptr, App().clock.UtcNow());
    }

    gameplay::MainLevelLocalData state;
    gameplay::MainLevelBus bus;
    gameplay::MainLevelEvents hub{state, bus};
    /// The first opponent.
    gameplay::Bot* bot = nullptr;
};

}  // namespace quorvex::test
