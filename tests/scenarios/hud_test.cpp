/*
 * Checks the counters of the HUD against the clock: how lives return while the game is shut or
 * paused, how long bonuses last, and what a level hides. Time passes by moving the host's clock
 * between two runs or by a long pause, and the texts on screen are compared with the saved state.
 */
#include "level_ui/hud/hud.h"

#include "core/player/player_data.h"
#include "level_ui/hud/money_indicator.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using flow::GameStates;
using level_ui::Hud;

class HudScenario : public Scenario {
protected:
    void StartWithLives(int lives) {
        Prepare([&] {
            // Saved before the game starts, so that it loads this number as its own.
            core::PlayerData::EncryptedDataContainerInstance().Life.SetAmount(lives);
            core::EncryptedSaveLoadManager::SavePlayerData();
        });
        Start();
        WaitFor("the HUD", [&] { return Shows("lifeButton"); });
    }

    void ComeBackAfter(std::chrono::minutes away) {
        Quit();
        *options.host.now += away;
        Start();
        WaitFor("the HUD", [&] { return Shows("lifeButton"); });
    }

    /// Tells the HUD alone, so that no level has to load.
    static void Enter(GameStates state) {
        static_cast<flow::IStateHandler&>(*Hud::Instance()).OnGameStateEnter(GameStates::None, state, {});
    }

    std::string Lives() { return TextOf("lifeButton/content/icon/currencyText"); }
    std::string Countdown() { return TextOf("lifeButton/content/timerText"); }
};

TEST_F(HudScenario, LivesComeBackAcrossARestartButNotFromAClockSetBack) {
    StartWithLives(1);
    // A life takes 30 minutes, so 75 bring two and leave 15 towards the next: 1 becomes 3, and the
    // countdown has just passed 15:00.
    ComeBackAfter(75min);
    EXPECT_EQ(State()["lives"], 3);
    EXPECT_THAT(Countdown(), testing::StartsWith("14:5"));
    std::vector<std::string> shown{Lives()};
    for (int glance = 0; glance < 40; ++glance) {
        Wait(0.1);
        if (Lives() != shown.back()) shown.push_back(Lives());
    }
    EXPECT_THAT(shown, testing::ElementsAre("1", "2", "3")) << "each life as its heart arrives";

    ComeBackAfter(-120min);
    EXPECT_EQ(State()["lives"], 3);
    // Two hours back turn the 15 minutes left into 2:15. Going forward again must not pay for
    // those hours twice.
    EXPECT_THAT(Countdown(), testing::StartsWith("02:14:"));
    ComeBackAfter(120min);
    EXPECT_EQ(State()["lives"], 3);

    // Enough for twenty lives, but they stop at 5 and the countdown goes.
    ComeBackAfter(10h);
    EXPECT_EQ(State()["lives"], 5);
    EXPECT_FALSE(Shows("lifeButton/content/timerText"));
}

TEST_F(HudScenario, TimeInTheBackgroundCountsOnceAndInFull) {
    StartWithLives(0);
    Game().Pause(75 * 60);
    Wait(2);
    EXPECT_EQ(Lives(), "2");
    // The pause has been credited already, so a restart at the same moment adds nothing.
    ComeBackAfter(0min);
    EXPECT_EQ(Lives(), "2");
    EXPECT_THAT(Countdown(), testing::StartsWith("14:"));
}

TEST_F(HudScenario, UnlimitedLivesAndTheMultiplierShowWhileTheyLast) {
    StartWithLives(1);
    Hud::GiveUnlimitedLife(40);
    level_ui::MoneyIndicator::GiveMoneyMultiplierItemExpireDate(1.1f, 60);
    EXPECT_EQ(TextOf("unlimitedLifeTimer"), "40:00");
    EXPECT_EQ(TextOf("moneyMultiplierText"), "10%");

    Game().Pause(41 * 60);
    Wait(2);
    EXPECT_FALSE(Shows("unlimitedLifeTimer"));
    EXPECT_EQ(Lives(), "2");
    // Lives go on returning under the unlimited time: of the 41 minutes 30 gave one, and the other
    // 11 leave 19 to go.
    EXPECT_THAT(Countdown(), testing::StartsWith("18:5"));
    // 41 and 20 minutes pass the 60 of the multiplier.
    ComeBackAfter(20min);
    EXPECT_FALSE(Shows("moneyMultiplierText"));
}

TEST_F(HudScenario, ALevelSwapsTheCountersForTheBurgerButton) {
    StartWithLives(3);
    Wait(1);
    Enter(GameStates::MainLevel);
    // The amount changes while its counter is hidden, and must be right when it shows again.
    core::PlayerData::EncryptedDataContainerInstance().Gem.SetFakeAmount(1'000'000);
    Wait(0.5);
    EXPECT_TRUE(Shows("burgerMenuButton"));
    for (const char* name : {"settingsButton", "lifeButton", "gemButton", "moneyButton"})
        EXPECT_FALSE(Shows(name)) << name;

    Enter(GameStates::MainMenu);
    Wait(0.5);
    Hud::SetIndicatorsState(false, false, false);
    Wait(0.1);
    Hud::SetIndicatorsState(true, true, true);
    Wait(0.5);
    EXPECT_EQ(TextOf("gemButton/content/currencyText"), "1000K") << "shown again before it had shrunk away";
    EXPECT_FALSE(Shows("burgerMenuButton"));
}

}  // namespace
}  // namespace quorvex::test
