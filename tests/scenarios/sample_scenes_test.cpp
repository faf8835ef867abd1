/*
 * Opens scenes that stand apart from the main game, works their controls and reads the result from
 * labels, nodes, files and the log. Opening a scene restarts the game on the same data folder, so
 * a second opening shows what was kept. Sandbox and designer settings are files that have to be
 * written before that. The log spans all runs of a test, so checking that a text is absent covers
 * the earlier runs too.
 */
#include <fstream>

#include "backend/http_server.h"
#include "core/localization/localization_manager.h"
#include "core/save/player_prefs_extensions.h"
#include "devtools/purchase_sample/nakama_manager.h"
#include "devtools/test_scripts/idle_timer.h"
#include "platform/ads/consent_service.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class SampleScenes : public Scenario {
protected:
    // The scene stays in the options, so later starts use it as well until it is changed.
    void Open(std::string scene) {
        options.scene = std::move(scene);
        Start();
        Wait(0.2);
    }

    // The name must exist in the current scene, because the result is dereferenced without a
    // check.
    Node& NodeNamed(std::string_view name) { return *Handle<Node>(Game().Host().scenes.Tree().Find(name)); }

    std::string ReadMessage() {
        WaitForTappable("InformationPopupController/button");
        // Has to be read before the tap, which dismisses the popup.
        const std::string message = TextOf("messageText");
        Tap("InformationPopupController/button");
        return message;
    }

    // `answer` is the button pressed in the store's dialog; closeButton cancels the purchase.
    // Either way a message follows, which is returned.
    std::string Buy(std::string_view button, std::string_view answer = "confirmButton") {
        Tap(button);
        Tap(answer);
        return ReadMessage();
    }

    // Options count from zero: in the designer's language list 0 is English and 1 is Turkish.
    void Choose(std::string_view dropdown, int option) {
        Tap(dropdown);
        Tap(fmt::format("Option_{}", option));
    }

    /// A dot stands for each empty cell.
    std::string BoardRow(int firstCell, int length) {
        std::string row;
        // Cells are numbered through the whole board, so BoardRow(12, 14) reads sockets 12 to 25,
        // the row after the first twelve.
        for (int cell = firstCell; cell < firstCell + length; ++cell) {
            const auto letter = Game().Find(fmt::format("Socket_{}/letter", cell));
            row += letter ? letter->text : ".";
        }
        return row;
    }
};

TEST_F(SampleScenes, ThePreferenceTestPassesOverWhatItsLastRunLeft) {
    Open("PreferenceTest");
    Tap("runButton");
    Wait(0.1);
    EXPECT_EQ(NodeNamed("results").Children().size(), 13);
    EXPECT_FALSE(Logged("Cached FAILED"));
    EXPECT_TRUE(Logged("Cached PASSED:boolVal init: False, newValue: True, readValue: True"));
    EXPECT_TRUE(
        Logged(R"(Cached PASSED:floatVals init: {"values":["31","32","33"]}, newValue: {"values":["36","37"]})"));
    EXPECT_EQ(App().preferences.GetInt("intVal"), 25);
    EXPECT_FALSE(App().preferences.HasKey("vectorValsEquals"));
    EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(SampleScenes, PurchasesGoToTheServersWalletAndNotToThePlayer) {
    Open("PurchaseSample");
    const auto gems = State()["gems"];
    Tap("withNakamaToggle");
    Tap("iapInitButton");
    EXPECT_FALSE(Game().CanTap("withoutNakamaToggle"));

    EXPECT_EQ(Buy("gem250PurchaseButton", "closeButton"), "sample_gem_250\nCancelled");
    EXPECT_EQ(Buy("gem250PurchaseButton"), "Confirmed: \nsample_gem_250\ngem: 250\n");
    Game().Pause(3 * 3600);  // The session expires.
    // The 250 gems bought before and 100 more that come with the subscription.
    EXPECT_THAT(Buy("vipSubscriptionButton"), HasSubstr("gem: 350"));

    const auto& user = devtools::purchase_sample::NakamaManager::Instance()->UserInfo().value();
    // The expiry is kept as seconds since the Unix epoch.
    const auto expiry = std::chrono::sys_seconds(std::chrono::seconds(user.ReadOnlyProductInfos.Vip.Value));
    // Rounded, because a little less than 30 days is left by now and truncation would give 29.
    EXPECT_EQ(std::chrono::round<std::chrono::days>(expiry - App().clock.UtcNow()).count(), 30);
    EXPECT_TRUE(user.CreateTimeLocal());
    EXPECT_EQ(State()["gems"], gems);
    EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(SampleScenes, APurchaseThatTheWalletMissedStaysPending) {
    options.online = false;
    Open("PurchaseSample");
    Tap("withNakamaToggle");
    EXPECT_TRUE(Logged("Start() --> "));
    Game().SetOnline(true);
    Tap("iapInitButton");
    // Only the login at the start makes an account.
    EXPECT_EQ(Buy("removeAdsButton"), "Wallet Update Failed:\nsample_remove_ads");

    // Going online above changed only the running game; the options still say offline and would
    // apply to the next start.
    options.online = true;
    Open("PurchaseSample");
    Tap("iapInitButton");
    // Nothing is bought in this run: the message comes from the purchase that was left pending.
    EXPECT_EQ(ReadMessage(), "Confirmed: \nsample_remove_ads");
}

TEST_F(SampleScenes, RestoreBringsBackWhatLasts) {
    std::ofstream(folder.Path() / "sandbox.json") << R"({"store": {"restoresOnRequest": true}})";
    Open("PurchaseSample");
    Tap("iapInitButton");
    Buy("removeAdsButton");
    Buy("gem250PurchaseButton");
    Tap("restoreButton");
    // The popup is left open, and two seconds later its text is the confirmation of the restored
    // purchase. The gems are used up once granted and do not come back.
    EXPECT_EQ(TextOf("messageText"), "Purchases Restored!");
    Wait(2);
    EXPECT_EQ(ReadMessage(), "Confirmed: \nsample_remove_ads");
}

TEST_F(SampleScenes, TheSampleDoesNotUseUpTheGamesRestoreAfterAReinstall) {
    // A store that remembers a confirmed purchase next to a save that knows nothing of it, as
    // after a reinstall.
    std::ofstream(folder.Path() / "sandbox_store.json")
        << R"([{"productId": "remove_ads", "transactionId": "1", "time": 0, "confirmed": true}])";
    // Open overwrites the scene in the options, so the game's own scene is kept here for the
    // second start.
    const auto gameOptions = options;
    Open("PurchaseSample");
    Tap("iapInitButton");
    WaitForTappable("removeAdsButton");

    Open(gameOptions.scene);
    WaitFor("the restore", [&] { return Logged("purchasedProduct: remove_ads"); });
}

TEST_F(SampleScenes, EachTabOfTheTestScriptsWorks) {
    std::ofstream(folder.Path() / "sandbox.json") << R"({"consent": {"region": "eea"}})";
    Prepare([] { core::PlayerPrefsExtensions::SetToPlayerPrefs(77, core::TarvelTimer::TIMER_SAVE_KEY); });
    Open("TestScripts");

    Tap("effectButton_4");
    Tap("Toggle Explode B");
    Tap("windToggle");
    const auto effects = NodeNamed("effectObjects").Children();
    // Two effects were picked, but picking the second has to put away the first.
    EXPECT_EQ(std::ranges::count_if(effects, &Node::IsActive), 1);
    EXPECT_TRUE(effects[23]->IsActive());
    EXPECT_GT(effects[23]->Get<ParticleSystem>()->settings.gravity.x, 0);

    Tap("tweenTab");
    Tap("spinButton");
    Tap("timeScaleButton");
    Wait(2);
    EXPECT_EQ(NodeNamed("wheel").rotation, 900) << "At its own speed the spin takes five seconds";
    Tap("getNamesButton");
    EXPECT_TRUE(Logged("clickButton"));
    EXPECT_FALSE(Logged("windToggle"));

    Tap("consentTab");
    Tap("confirmButton");
    Tap("openSettingsButton");
    Tap("closeSettingsButton");
    EXPECT_TRUE(Service<platform::ConsentService>().CanRequestAds());
    Tap("resetConsentButton");
    EXPECT_FALSE(Service<platform::ConsentService>().CanRequestAds());

    Tap("configTab");
    WaitFor("the fetch", [&] { return Logged("FirebaseController.OnRemoteConfigValuesUpdated"); });
    EXPECT_TRUE(Logged("Fetch completed successfully!"));
    // Still the value stored before the start, although more than two seconds have passed in this
    // scene.
    EXPECT_EQ(devtools::IdleTimer::Instance()->SecondsPast(), 77);
}

TEST_F(SampleScenes, TheComponentStartUpAnnouncesItselfWithoutTheServiceButDoesNotFetch) {
    std::ofstream(folder.Path() / "sandbox.json") << R"({"remoteConfig": {"available": false}})";
    Open("TestScripts");
    Tap("configTab");
    // A fixed wait, because the check that nothing was fetched has no event to wait for.
    Wait(5);
    EXPECT_TRUE(Logged("FirebaseController.OnInitialized"));
    EXPECT_FALSE(Logged("Fetch"));
}

TEST_F(SampleScenes, TheDesignerPreviewsAndExportsAndLeavesThePlayersLanguage) {
    Open("LevelDesigner");
    Tap("previousButton");
    EXPECT_EQ(TextOf("levelIdText"), "m0000");
    EXPECT_EQ(BoardRow(12, 14), "...A.SLICE....");
    // Arranging moves words between rows: "A SLICE" stood in the second row, and now "A SLICE OF"
    // takes ten of the first twelve cells.
    Choose("autoArrangeDropdown", 1);
    EXPECT_EQ(BoardRow(0, 12), "A.SLICE.OF..");

    Tap("idInputField");
    Game().Type("b0002");
    Tap("loadButton");
    EXPECT_EQ(TextOf("statusText"), "Level with ID b0002 not found");
    // Ids are looked up within the chosen type. The id typed before is found once the type is
    // switched, and stepping on to b0003 proves that it was loaded.
    Choose("levelTypeDropdown", 1);
    Tap("loadButton");
    Tap("nextButton");
    EXPECT_EQ(TextOf("levelIdText"), "b0003");

    const std::string english = TextOf("statusText");
    Choose("languageDropdown", 1);
    EXPECT_NE(TextOf("statusText"), english);
    Tap("exportButton");
    // Only the start of the name is compared, because what follows the minutes depends on how long
    // the test took to get here.
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder.Path()), [](const auto& file) {
        return file.path().filename().string().starts_with("AnswersList__Turkish__Bonus__2026-03-02_09-00-");
    }));
    EXPECT_THAT(Overflowing(), IsEmpty());

    // The designer was left in Turkish, so a language written to the player's settings would show
    // after this restart.
    Open("LevelDesigner");
    EXPECT_EQ(core::LocalizationManager::CurrentLanguage(), core::TarvelLocalizationLanguages::English);
}

TEST_F(SampleScenes, TheDesignerDownloadsItsSheetsAndKeepsThemWhenThatFails) {
    // Port 0 lets the system choose a free one, which Url() then reports. The first path segment
    // is the document's id, so the English sheet is served and the Turkish one, "gone", is
    // refused.
    const backend::HttpServer server({}, 0, [](const platform::HttpRequest& request) -> platform::HttpResponse {
        if (platform::HttpTarget(request.url).Segments().at(0) != "doc") return {.status = 404};
        return {200,
                "ID,DIFFICULTY_TIER,CATEGORY,TEXT,ANSWER,LEVEL_END_INFO,STARTING_LETTERS\nm7,1,FOOD,HOT SOUP,,,\n"};
    });
    std::ofstream(folder.Path() / "designer.json") << nlohmann::json{
        {"documentID_EN", "doc"}, {"documentID_TR", "gone"}, {"url", server.Url() + "/{document}/{page}"}};
    Open("LevelDesigner");
    WaitFor("the download", [&] { return TextOf("levelIdText") == "m7"; });
    Choose("autoArrangeDropdown", 1);
    EXPECT_EQ(BoardRow(12, 14), ".HOT..........");

    Choose("languageDropdown", 1);
    WaitFor("the refusal", [&] { return TextOf("statusText").ends_with("the server answered 404"); });
    // No Turkish sheet ever arrived, so the designer shows a level other than the downloaded one.
    EXPECT_EQ(TextOf("levelIdText"), "m0000");

    Game().SetOnline(false);
    Choose("languageDropdown", 0);
    WaitFor("the failure", [&] { return TextOf("statusText").ends_with("The device is offline"); });
    // The English sheet from the first download is still used although fetching it again has
    // failed.
    EXPECT_EQ(TextOf("levelIdText"), "m7");
}

}  // namespace
}  // namespace quorvex::test
