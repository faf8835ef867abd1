#include "scenes/menu/home_page.h"

#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "scenes/hud/avatar_shortcut_button.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

void BuildScenery(Node& page) {
    Node& stage = kit::HomeStage(page);
    kit::Picture(stage, "logo", "splash/logo").At(anchor::kCenter, {0, 244});
    kit::Picture(stage, "cast", "stage/cast").At(anchor::kCenter, {0, kit::kHomeHorizon + 126});
}

kit::ButtonPiece BuildPlayButton(Node& page) {
    constexpr Vec2 kPlace{0, 354};
    kit::Glow(page, {840, 340}, 0.45f).At(anchor::kBottom, kPlace);
    auto play = kit::Button(page, "playButton", LocalizationContents::PLAY, kit::Green, {614, 222});
    kit::LabelOf(play)->style.size = kit::kHero;
    return play.At(anchor::kBottom, kPlace);
}

}  // namespace

void BuildHomePage(Node& page) {
    BuildScenery(page);
    BuildAvatarShortcut(page).At(anchor::kBottomLeft, {116, 316});
    BuildPlayButton(page)->onClick.Subscribe(page, [&page] {
        page.SetActive(false);
        flow::GameManager::ChangeState(flow::GameStates::MainLevel);
        flow::LevelLoader::LoadNewMainLevel();
    });
}

}  // namespace quorvex::scenes
