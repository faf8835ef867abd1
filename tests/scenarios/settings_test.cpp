/*
 * Drives the settings panel of the main menu and the burger menu of a level by tapping controls by
 * name, then compares the texts shown, the game's state and the log with what is expected. The
 * helpers tap and then wait, so a test can use the panel as soon as they return. Some tests call
 * StartToMenu again halfway, which tells a value that was kept from one that merely stood on the
 * open panel. Rewards are measured against the gems counted at the start, so the opening balance
 * doesn't matter.
 */
#include "flow/feedback/audio_manager.h"
#include "menus/settings/settings_panel.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using flow::AudioManager;
using menus::SettingsPanel;
using testing::IsEmpty;

class Settings : public LevelScenario {
protected:
    void OpenSettings() {
        Tap("settingsButton");
        Wait(1);
    }

    void OpenBurgerMenu() {
        Tap("burgerMenuButton");
        Wait(0.5);
    }

    // Returns copies, so a list taken in one language can be compared with a list taken after the
    // change.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& node : Game().Ui()) {
            if (node.path.starts_with("MainMenu/")) texts.push_back(node.text);
        }
        return texts;
    }
};

TEST_F(Settings, TheLanguageChangesEveryTextAtOnceAndIsKeptWithTheSwitches) {
    StartToMenu();
    OpenSettings();
    const auto english = Texts();
    // The sound switch is left alone, so the checks at the end can tell one kept switch from
    // another.
    Tap("musicButton");
    Tap("notificationButton");
    Tap("languageDropMenu");
    Tap("Option_1");

    const auto turkish = Texts();
    EXPECT_THAT(turkish, testing::IsSupersetOf({"AYARLAR", "OYNA", "Müzik", "Türkçe"}));
    for (const std::string& text : english) {
        // More than three letters make a text count as words: "x25" has one and is skipped, "PLAY"
        // has four and must be gone. The unsigned parameter keeps bytes of UTF-8 from reaching
        // isalpha as negative values.
        const bool hasWords = std::ranges::count_if(text, [](unsigned char c) { return std::isalpha(c); }) > 3;
        // The tag's own 13 letters would make a bare amount of gems pass for words.
        if (hasWords && !text.ends_with("<sprite=icon/gem>"))
            EXPECT_THAT(turkish, testing::Not(testing::Contains(text)));
    }
    EXPECT_THAT(Overflowing(), IsEmpty());

    Game().Back();
    Wait(0.5);
    EXPECT_FALSE(Shows("SettingsPanel/backButton"));
    EXPECT_THAT(State()["popups"], IsEmpty());

    StartToMenu();
    OpenSettings();
    EXPECT_EQ(TextOf("languageDropMenu/caption"), "Türkçe");
    EXPECT_TRUE(AudioManager::Is_Sound_ON());
    EXPECT_FALSE(AudioManager::Is_Music_ON());
    EXPECT_FALSE(SettingsPanel::IsNotificationsOn());
}

TEST_F(Settings, ASocialLinkPaysOnceAndFallsBackToTheWebOnlyWhenNoAppTookOver) {
    StartToMenu();
    OpenSettings();
    const int gems = State()["gems"];
    Tap("instagramButton");
    // Pausing straight after the tap plays the part of the other app coming to the front. The
    // second half waits 1.5 first, and by then the web address has been logged.
    Game().Pause(5);
    Wait(2);
    EXPECT_TRUE(Logged("instagram://"));
    EXPECT_FALSE(Logged("example/instagram"));
    EXPECT_EQ(State()["gems"], gems + 25);

    StartToMenu();
    OpenSettings();
    EXPECT_FALSE(Shows("instagramBonusIcon/label"));
    EXPECT_TRUE(Shows("shareBonusIcon/label"));
    Tap("instagramButton");
    Wait(1.5);
    EXPECT_TRUE(Logged("example/instagram"));
    // The same pause as in the first half, so that coming back gets its chance to pay twice; the
    // total must stay at 25, not 50.
    Game().Pause(5);
    EXPECT_EQ(State()["gems"], gems + 25);

    SettingsPanel::SendEmail();
    EXPECT_TRUE(Logged("?subject=Quorvex%20support&body=Tell%20us"));
}

TEST_F(Settings, TheLegalPagesOpenAndSharingPaysOnTheWayBack) {
    StartToMenu();
    OpenSettings();
    const int gems = State()["gems"];
    Tap("privacyPolicyButton");
    EXPECT_TRUE(Logged("example/privacy"));
    Tap("termsOfUseButton");
    EXPECT_TRUE(Logged("example/terms"));

    Tap("shareButton");
    EXPECT_TRUE(Logged("QUORVEX: Check this game out! \n https://"));
    // Opening the share sheet pays nothing yet; the 25 gems come after it is closed.
    EXPECT_EQ(State()["gems"], gems);
    Tap("SandboxShare/closeButton");
    Wait(2);
    EXPECT_EQ(State()["gems"], gems + 25);
}

TEST_F(Settings, APanelThatIsClosingTakesNoPresses) {
    StartToMenu();
    OpenSettings();
    // Taken while the panel stands open, since the later press goes to a point and not to a named
    // button.
    const Vec2 share = Game().Find("shareButton")->target.Center();
    Game().Back();
    Wait(0.1);
    Game().Tap(share);
    Wait(1);
    EXPECT_FALSE(Shows("SandboxShare/closeButton"));
    OpenSettings();
    Tap("shareButton");
    EXPECT_TRUE(Shows("SandboxShare/closeButton")) << "open again, it takes presses";
}

TEST_F(Settings, TheBurgerMenuStaysForItsSwitchesAndLeavesTheBackKeyInOrder) {
    StartInLevel();
    OpenBurgerMenu();
    Tap("vibrationButtonBurger");
    Wait(0.5);
    EXPECT_FALSE(SettingsPanel::IsVibrationOn());
    EXPECT_TRUE(Game().CanTap("homeButtonBurger"));

    Game().Back();
    Wait(0.5);
    EXPECT_FALSE(Shows("homeButtonBurger"));
    EXPECT_THAT(State()["popups"], IsEmpty());

    OpenBurgerMenu();
    Tap("homeButtonBurger");
    // Home raises the quit dialog (1), Back closes it (0), and Back with nothing open raises it
    // again (1). The last Back of the loop closes it, so the burger button can be waited for.
    for (const std::size_t popupsBeforeBack : {1, 0, 1}) {
        Wait(1);
        EXPECT_EQ(State()["popups"].size(), popupsBeforeBack);
        EXPECT_EQ(Shows("burgerMenuButton"), popupsBeforeBack == 0) << "only the quit dialog hides the burger button";
        Game().Back();
    }
    WaitForTappable("burgerMenuButton");
}

}  // namespace
}  // namespace quorvex::test
