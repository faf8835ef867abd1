#include "flow/splash_screen.h"

#include "core/config/constants.h"

namespace quorvex::flow {
namespace {

constexpr auto kShortestShowing = 1500ms;

Task<> HandOverToMenu() {
    const SceneOperation menu = App().scenes.Load(core::Constants::MAIN_MENU_SCENE_NAME, LoadMode::Single);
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
