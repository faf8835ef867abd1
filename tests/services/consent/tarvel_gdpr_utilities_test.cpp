/*
 * Checks which regions get the custom GDPR treatment and how often the location is looked up.
 * IsCustomInNextRun restarts the app and asks three times, while CountingGeolocation counts the
 * lookups and answers with the place a test has set, or fails without one.
 */
#include "services/consent/tarvel_gdpr_utilities.h"

#include "platform/geolocation.h"
#include "support/app_test.h"

namespace quorvex::test {
namespace {

struct CountingGeolocation final : platform::Geolocation {
    Task<platform::IPInfo> Locate() override {
        // Counted before anything can fail, so a lookup that times out counts too.
        ++lookups;
        // Keeps the lookup open for a frame, so that a second request can arrive before there is
        // an answer.
        co_await NextFrame();
        if (!place) throw std::runtime_error("timed out");
        co_return *place;
    }

    std::optional<platform::IPInfo> place;
    int lookups = 0;
};

class GdprRegionTest : public AppTest {
protected:
    /// Asks three times in a new run, twice of them at once.
    bool IsCustomInNextRun() {
        Restart();
        Provide<platform::Geolocation>(geolocation);
        // Kept in hand and stepped below, frame by frame, because its result is what the test
        // needs.
        auto first = services::TarvelGdprUtilities::IsCustomGdprRegion();
        StartTask(app->lifetime, services::TarvelGdprUtilities::IsCustomGdprRegion());
        while (!first.Step()) RunFrames();
        // Asked after the answer is known, or after the lookup failed, and must not start another
        // in this run.
        StartTask(app->lifetime, services::TarvelGdprUtilities::IsCustomGdprRegion());
        return first.Result();
    }

    std::shared_ptr<CountingGeolocation> geolocation = std::make_shared<CountingGeolocation>();
};

TEST_F(GdprRegionTest, OnlyCaliforniaAndVirginiaAreCustom) {
    const std::pair<platform::IPInfo, bool> cases[] = {{{"US", "California"}, true},
                                                       {{"US", "Virginia"}, true},
                                                       {{"US", "Texas"}, false},
                                                       {{"US", "california"}, false},
                                                       {{"us", "California"}, false}};
    for (const auto& [place, custom] : cases) {
        // An answer outlasts the run, so without this the first case would decide the others.
        app->preferences.DeleteAll();
        geolocation->place = place;
        EXPECT_EQ(IsCustomInNextRun(), custom) << place.country << place.region;
    }
}

TEST_F(GdprRegionTest, AsksOnceARunUntilItHasAnAnswer) {
    EXPECT_FALSE(IsCustomInNextRun());
    EXPECT_TRUE(Logged("Exception : timed out"));
    geolocation->place = {"US", "Virginia"};
    EXPECT_TRUE(IsCustomInNextRun());
    EXPECT_TRUE(IsCustomInNextRun());
    // Nine requests, two lookups: one fails in the first run, one succeeds in the second, and the
    // third run uses the stored answer.
    EXPECT_EQ(geolocation->lookups, 2);
}

}  // namespace
}  // namespace quorvex::test
