/*
 * Tests the driver that the other scenarios lean on: its text commands, UI paths, log and lock on
 * the data folder, and whether a run can be repeated. Answers feeds a script to a running game and
 * returns the replies, one line of JSON for each command carried out. The last test plays whole
 * games that differ only in their seed and compares everything they leave behind.
 */
#include <sstream>

#include "drive/commands.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

std::string Answers(Phone& phone, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    drive::RunCommands(phone.Game(), in, out);
    return out.str();
}

using DriverTest = Scenario;

TEST_F(DriverTest, TheSplashShowsTheVersionAndHandsOverToTheMenu) {
    Start();
    Wait(1);
    const auto isVersion = [&](const drive::UiNode& node) { return node.text == "v" + App().version; };
    EXPECT_TRUE(std::ranges::any_of(Game().Ui(), isVersion));

    // At most two seconds more are allowed, so a splash that lingers fails here.
    WaitFor(
        "the menu", [&] { return State()["gameState"] == "MainMenu"; }, 2);
    EXPECT_FALSE(std::ranges::any_of(Game().Ui(), isVersion));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndTheRunGoesOn) {
    Start();
    for (const char* line : {"", "jump", "wait", "wait -1", "wait nan", "wait 1s", "tap nothing", "tap 1 x", "drag 1 2",
                             "online maybe", "type hello", "debug nothing", "shot /no/such/folder/a.png", "\xff"}) {
        // Each bad line gets a reply with a reason, and the game lives on to take the next one.
        const auto answer = nlohmann::json::parse(Answers(*this, line + std::string("\n")));
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    // Three commands but two replies, since nothing after quit is read.
    EXPECT_EQ(Answers(*this, "wait 0.1\nquit\nwait 1\n"), "{\"ok\":true}\n{\"ok\":true}\n");
}

TEST_F(DriverTest, APathLeavesOutTheRowsAndFramesOfAWindow) {
    StartToMenu();
    Game().Back();
    WaitForTappable("yesButton");
    EXPECT_THAT(Game().Find("yesButton")->path, testing::EndsWith("/QuitGamePopup/yesButton"));
}

TEST_F(DriverTest, ASecondGameOnTheSameFolderIsRefused) {
    Start();
    // The first game still holds the folder, and it must go on working after the second was turned
    // away.
    EXPECT_THROW(drive::Driver{options}, std::runtime_error);
    WaitForTappable("playButton");
}

TEST_F(DriverTest, AnObserverOfTheLogHearsAllThatTheDriverKeeps) {
    std::vector<std::string> heard;
    options.host.logObserver = [&](LogLevel, std::string_view text) { heard.emplace_back(text); };
    StartToMenu();
    std::vector<std::string> kept;
    for (const drive::LogLine& line : Game().TakeLog()) kept.push_back(line.text);
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(heard, kept);
    // The game logs as it quits, so it must quit while the observer is still there.
    Quit();
}

TEST(DeterminismTest, OneSeedGivesTheSameAnswersLogAndPicture) {
    const auto play = [](std::uint64_t seed) {
        Phone phone;
        phone.options.host.seed = seed;
        phone.Start();
        const std::string answers = Answers(phone, fmt::format("wait 6\ntap playButton\nwait 5\npause 90\nwait 5\n"
                                                               "state\nui\nlog\nshot {}\n",
                                                               (phone.folder / "shot.png").string()));
        phone.Quit();
        // The picture is compared by its hash, so a mismatch does not print the file's bytes.
        return std::tuple(answers, phone.folder.Read("quorvex.log"),
                          std::hash<std::string>()(phone.folder.Read("shot.png")));
    };
    const auto first = play(7);
    // Two runs that failed alike would also be equal, so every command must have succeeded first.
    EXPECT_THAT(std::get<0>(first), testing::Not(testing::HasSubstr("\"ok\":false")));
    EXPECT_EQ(play(7), first);
    // Shows that the seed has an effect, without which the equality above would prove little.
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace quorvex::test
