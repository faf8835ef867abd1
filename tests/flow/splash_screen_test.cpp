/*
 * Runs the splash scene on a device that is offline and checks that it shows the version, then
 * gives way to the menu.
 */
#include "flow/splash_screen.h"

#include "platform/sandbox/sandbox_device.h"
#include "support/app_test.h"

namespace quorvex::flow {
namespace {

using SplashScreenTest = test::AppTest;

TEST_F(SplashScreenTest, OfflineTheMenuReplacesItAfterASecondAndAHalf) {
    Provide<platform::Device>(std::make_shared<platform::SandboxDevice>("id", "en", false));
    app->scenes.Register("MainMenu", [](Node&) {});
    app->scenes.Register("Splash", [](Node& root) { root.Add<SplashScreen>({.versionText = root.Add<Label>()}); });
    app->scenes.Load("Splash", LoadMode::Single);

    // The two checks fall at 1.4 and 1.6 seconds, one on each side of the expected change at 1.5.
    RunFor(1.4f);
    EXPECT_EQ(app->scenes.FindComponent<Label>()->Text(), "v1.2.3");
    EXPECT_FALSE(app->scenes.FindScene("MainMenu"));
    RunFor(0.2f);
    EXPECT_TRUE(app->scenes.FindScene("MainMenu"));
    EXPECT_FALSE(app->scenes.FindScene("Splash"));
}

}  // namespace
}  // namespace quorvex::flow
