#include "flow/splash_screen.h"

#include "core/config/constants.h"
#include "core/connectivity/internet_connection_checker.h"
#include "flow/levels/level_loader.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::flow {
namespace {

constexpr auto kShortestShowing = 1500ms;

bool AdsAreSettled() {
    const auto* ads = services::MyAdManager::Find();
    return !ads || ads->IsStartUpSettled();
}

/// Reading the catalogue takes longer than a frame: too long for the first one, and for the touch on Play.
Task<> ReadLevelsAhead() {
    co_await NextFrame();
    LevelLoader::LevelOrder().MainLevelOrder();
}

Task<> HandOverToMenu() {
    const SceneOperation menu = App().scenes.Load(core::Constants::MAIN_MENU_SCENE_NAME, LoadMode::Single);
    menu.AllowActivation(false);
    co_await Delay(kShortestShowing);
    // A consent form is answered here rather than over the menu.
    if (core::InternetConnectionChecker::InternetConnectionON()) co_await WaitUntil(AdsAreSettled);
    menu.AllowActivation(true);
}

}  // namespace

void SplashScreen::OnCreate() {
    versionText->SetText("v" + App().version);
}

void SplashScreen::OnStart() {
    StartTask(ReadLevelsAhead());
    StartTask(HandOverToMenu());
}

}  // namespace quorvex::flow
