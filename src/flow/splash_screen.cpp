#include "flow/splash_screen.h"

namespace quorvex::flow {
namespace {

constexpr auto kShortestShowing = 1500ms;

Task<> HandOverToMenu() {
    const SceneOperation menu = App().scenes.Load("MainMenu", LoadMode::Single);
    menu.AllowActivation(false);
    co_await Delay(kShortestShowing);
    menu.AllowActivation(true);
}

}  // namespace

void SplashScreen::OnCreate() {
    versionText->SetText("v" + App().version);
}

void SplashScreen::OnStart() {
    StartTask(HandOverToMenu());
}

}  // namespace quorvex::flow
