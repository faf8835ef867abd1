/*
 * Starts one endless routine per flare, which waits out the flare's longest lifetime before it
 * picks the next point.
 */
#include "menus/home/main_menu_logo.h"

namespace quorvex::menus {

void MainMenuLogo::OnEnable() {
    float delay = 0;
    for (const auto& lamp : parts.lamps) {
        StartRoutine(Flare(lamp, delay));
        // The delays add up: the third flare starts up to two seconds in.
        delay += App().effectDice.Range(0.f, 1.f);
    }
}

Task<> MainMenuLogo::Flare(Handle<MainMenuLogoLamp> lamp, float delay) {
    co_await WaitForSeconds(delay);
    while (true) co_await WaitForSeconds(lamp->FlareAt(App().effectDice.Pick(parts.lampPoints)));
}

}  // namespace quorvex::menus
