/*
 * Publishes the stage's camera and board reference point on the bus at creation, and plays the
 * money burst and the fade for a loss.
 */
#include "gameplay/stage/main_level_world.h"

namespace quorvex::gameplay {
namespace {

constexpr float kLoseFadeSeconds = 1;

// The count rises with the amount, 20 at 1000 and 50 at 1001, up to 150, then drops to 10 from
// 50000.
int MoneyParticlesFor(int amount) {
    if (amount <= 1000) return 20;
    if (amount < 3000) return 50;
    if (amount < 7500) return 100;
    return amount < 50000 ? 150 : 10;
}

}  // namespace

void MainLevelWorld::OnCreate() {
    Bus().MainLevelSceneCam = stage.sceneCam;
    Bus().BoardTopPointReference = stage.boardTopPointReference;
}

void MainLevelWorld::EmitMoney(int amount) const {
    stage.moneyParticle->Emit(MoneyParticlesFor(amount));
}

void MainLevelWorld::FadeBG() const {
    // The image starts inactive, so it must be switched on for the fade to be seen.
    stage.loseStateBgImage->SetActive(true);
    tween::Fade(*stage.loseStateBgImage, 1, kLoseFadeSeconds);
}

}  // namespace quorvex::gameplay
