/*
 * Checks how settings from remote config reach the game's constants. The fixture writes the values
 * to be served into a sandbox file, provides a device and a remote config, and runs the start-up
 * until the fetch is over. The tests then read the constants, the preferences and the log. They
 * cover good values, bad single values, failed fetches, the order of events and faulty sandbox
 * settings.
 */
#include "core/config/constants.h"
#include "core/config/firebase_controller.h"
#include "core/config/firebase_remote_config_values.h"
#include "platform/sandbox/sandbox_device.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

class RemoteConfigTest : public test::AppTest {
protected:
    // Everything has to be in place before `Init`, and the second that follows gives the fetch
    // time to finish. A test may call this again without a restart to get another fetch in the
    // same app.
    void Start(std::string_view values, bool online = true) {
        folder.Write("remote_config.json", values);
        Provide<platform::Device>(std::make_shared<platform::SandboxDevice>("id", "en", online));
        Provide<platform::RemoteConfig>(std::make_shared<platform::SandboxRemoteConfig>());
        FirebaseController::Init();
        RunFor(1);
    }

    auto TimesLogged(std::string_view part) const {
        return std::ranges::count_if(logLines, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(RemoteConfigTest, AFetchAppliesTheServedKeysAndDefaultsTheRest) {
    // This key is not served below, so the value already in preferences must survive the fetch.
    App().preferences.SetInt("RATE_US_LEVEL_COUNT_1_IOS", 8);
    Start(R"({"MAX_LIFE": 9, "NOTCH_OFFSET": "90", "BANNER_OFFSET": 1, "OPEN_ADS_USE_ON_START": true,
              "NOTIFICATION_CONSENT_LEVEL": 1,
              "BOOSTER_VALUES": {"LS_BOOSTER_3x_COST": 80}, "STREAK_LOSE_FALLBACK_LEVEL": {"30": 7, "100": 9}})");
    EXPECT_EQ(Constants::MAX_LIFE(), 9);
    // The banner offset follows NOTCH_OFFSET, served as the text "90", and not its own served 1.
    // The consent level likewise stays at 6 although 1 is served.
    EXPECT_EQ(Constants::BANNER_OFFSET(), 90);
    EXPECT_EQ(App().preferences.GetInt("NOTCH_OFFSET"), 90);
    EXPECT_TRUE(Constants::OPEN_ADS_USE_ON_START());
    EXPECT_EQ(Constants::NOTIFICATION_CONSENT_LEVEL(), 6);
    EXPECT_EQ(Constants::RATE_US_LEVEL_COUNT_1_IOS(), 8);
    EXPECT_EQ(Constants::BUY_VOWEL_COST(), 2500);
    // The served object names only the 3x cost, and the member it leaves out keeps its default.
    EXPECT_EQ(FirebaseRemoteConfigValues::BoosterValues().LS_BOOSTER_1x_COST, 50);
    const auto fallbacks = StreakFallbacks::Parse(Constants::STREAK_LOSE_FALLBACK_LEVEL());
    EXPECT_EQ(fallbacks.After(30), 7);
    // 101 lies beyond both thresholds and falls back to 1.
    EXPECT_EQ(fallbacks.After(101), 1);

    Start(R"({"SOCIAL_MEDIA_URL": "{\"smart_url\": \"new\"}"})");
    // The second fetch no longer serves MAX_LIFE, so it returns to its default of 5. The booster
    // costs behave differently and keep the 80 of the first fetch.
    EXPECT_EQ(Constants::MAX_LIFE(), 5);
    EXPECT_EQ(FirebaseRemoteConfigValues::BoosterValues().LS_BOOSTER_3x_COST, 80);
    EXPECT_EQ(FirebaseRemoteConfigValues::SocialMediaUrls().smart_url, "new");
    EXPECT_FALSE(Logged("EXCEPTION"));
}

TEST_F(RemoteConfigTest, ABadValueIsLoggedAndCostsOnlyItself) {
    // The three large numbers are 2^32 plus 0, 1 and 7. Cut down to 32 bits they would pass as
    // ordinary small values, so the range has to be checked before they are narrowed.
    const std::pair<const char*, const char*> cases[] = {
        {"TOTAL_SECONDS_FOR_ONE_LIFE", "0"},
        {"BUY_VOWEL_COST", "-1"},
        {"MAX_LIFE", "2.5"},
        {"BUY_VOWEL_COST", "4294967296"},
        {"MAX_LIFE", "4294967297"},
        {"INITIAL_GEM", "4294967303"},
        {"INITIAL_MONEY", R"("lots")"},
        {"OPEN_ADS_USE_ON_RESUME", "[]"},
        {"BOOSTER_VALUES", R"({"SC_BOOSTER_1x_COST": -3})"},
        {"SOCIAL_MEDIA_URL", R"("{oops")"},
        {"STREAK_LOSE_FALLBACK_LEVEL", R"({"ten": 1})"},
    };
    for (const auto& [key, value] : cases) {
        logLines.clear();
        // A good value travels with each bad one. The comparison of the whole set shows that it is
        // applied and that nothing else moves from its default.
        Start(fmt::format(R"({{"{}": {}, "OPEN_ADS_CAP": 7}})", key, value));
        EXPECT_EQ(TimesLogged(key), 1) << key;
        EXPECT_TRUE(Constants::RCValues() == TunableValues{.OPEN_ADS_CAP = 7}) << key;
    }
}

TEST_F(RemoteConfigTest, WithoutASuccessfulFetchTheCompiledDefaultsHoldWhateverWasCached) {
    const std::string good = R"({"MAX_LIFE": 9})";
    const struct {
        std::string sandbox, values;
        bool online;
        const char* logged;
    } cases[] = {
        {"{}", good, false, "Fetch failed for unknown reason"},
        {"{}", "[1]", true, "remote_config.json: expected a JSON object"},
        {"{}", std::string(100000, '[') + std::string(100000, ']'), true, "nested too deeply"},
        {R"({"fetch": "throttled"})", good, true, "Fetch throttled until 2026-03-02T10:00"},
        {R"({"fetch": "cancelled"})", good, true, "Fetch canceled."},
        {R"({"available": false})", good, true, "dependencies: UnavailableOther"},
    };
    // This fills the cache with 9, and a later failure must give the default 5 rather than this
    // value.
    Start(good);
    for (const auto& each : cases) {
        Restart();
        folder.Write("sandbox.json", R"({"remoteConfig": )" + each.sandbox + "}");
        Start(each.values, each.online);
        EXPECT_TRUE(Logged(each.logged)) << each.logged;
        EXPECT_EQ(Constants::MAX_LIFE(), 5) << each.logged;
    }
    // The last case reported its dependencies as unavailable, so initialization did not complete.
    EXPECT_FALSE(FirebaseController::IsInitialized());
}

TEST_F(RemoteConfigTest, EveryStartRaisesTheEventsInOrder) {
    std::string order;
    FirebaseController::OnPushMessagingAvailable().Subscribe(app->lifetime, [&] { order += "push "; });
    FirebaseController::OnFirebsaeInitialized().Subscribe(
        app->lifetime, [&] { order += FirebaseController::IsInitialized() ? "again " : "first "; });
    FirebaseController::OnRemoteConfigValuesUpdated().Subscribe(app->lifetime, [&] { order += "fetched "; });
    // Being offline makes the fetch fail, yet the "values updated" event still comes and nobody
    // waits for it in vain.
    Start("{}", false);
    Start("{}");
    EXPECT_EQ(order, "push first fetched push again fetched ");
}

TEST_F(RemoteConfigTest, ABadSandboxSettingGivesOneErrorAndItsDefault) {
    // Broken JSON, a section of the wrong type, a member of the wrong type and an unknown choice.
    // In each case the default lets the fetch succeed, so the 9 arrives.
    for (const char* settings : {"{oops", R"({"remoteConfig": 3})", R"({"remoteConfig": {"delaySeconds": "soon"}})",
                                 R"({"remoteConfig": {"fetch": "explode"}})"}) {
        Restart();
        logLines.clear();
        folder.Write("sandbox.json", settings);
        Start(R"({"MAX_LIFE": 9})");
        EXPECT_EQ(Constants::MAX_LIFE(), 9) << settings;
        EXPECT_EQ(TimesLogged("sandbox.json"), 1) << settings;
    }
}

}  // namespace
}  // namespace quorvex::core
