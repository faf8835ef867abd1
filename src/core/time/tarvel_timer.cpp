/*
 * Gathers unscaled frame time in a fraction and moves it into the total one second at a time.
 * While counting, the total is stored at multiples of 5 seconds and flushed at multiples of 60;
 * stopping, resetting, pausing through SetIsPaused and adding test time store it too.
 */
#include "core/time/tarvel_timer.h"

#include "core/extensions/saturating.h"
#include "core/save/player_prefs_extensions.h"

namespace quorvex::core {
namespace {

constexpr int kSecondsBetweenStores = 5;
constexpr int kSecondsBetweenFlushes = 60;

}  // namespace

TarvelTimer& TarvelTimer::Instance() {
    auto& instance = Slot<Handle<TarvelTimer>>();
    if (!instance) instance = App().scenes.ActiveScene().AddChild("TarvelTimer").Add<TarvelTimer>();
    return *instance;
}

TarvelTimer* TarvelTimer::Find() {
    return Slot<Handle<TarvelTimer>>().Get();
}

void TarvelTimer::StartTimer() {
    // This replaces the total in memory, so a value from SetSecondsPast that was not stored is
    // lost.
    Load();
    isStarted = true;
    isPaused = false;
}

void TarvelTimer::StopTimer() {
    isStarted = false;
    Store();
}

void TarvelTimer::ResetTimer() {
    isPaused = false;
    secondsPast = 0;
    fraction = 0;
    // Stores the total, so it must come after the zeroing.
    StopTimer();
}

void TarvelTimer::AddTestTime(int plusTime) {
    secondsPast = SaturatingAdd(secondsPast, plusTime);
    Store();
}

void TarvelTimer::SetIsPaused(bool paused) {
    isPaused = paused;
    if (!paused) return;
    justUnpaused = true;
    Store();
}

void TarvelTimer::OnApplicationPause(bool paused) {
    isPaused = paused;
    backFromBackground = !paused;
}

void TarvelTimer::OnUpdate() {
    float elapsed = App().clock.UnscaledDeltaTime();
    // That frame's length includes all the time away, which was not play.
    if (std::exchange(backFromBackground, false)) elapsed = std::min(elapsed, Clock::kLongestFrame);
    // While isPaused holds, the flag is not reached and stays set, so the first running frame
    // after SetIsPaused(true) consumes it and is not counted.
    if (!isStarted || isPaused || std::exchange(justUnpaused, false)) return;

    fraction += elapsed;
    if (fraction < 1) return;
    // The remainder carries over: 0.9 plus 0.3 counts one second and keeps 0.2.
    fraction -= 1;
    secondsPast = SaturatingAdd(secondsPast, 1);
    if (secondsPast % kSecondsBetweenStores == 0) Store();
    if (secondsPast % kSecondsBetweenFlushes == 0) App().preferences.Flush();
}

void TarvelTimer::Load() {
    secondsPast = PlayerPrefsExtensions::GetOrZero<int>(TIMER_SAVE_KEY);
}

void TarvelTimer::Store() const {
    PlayerPrefsExtensions::SetToPlayerPrefs(secondsPast, TIMER_SAVE_KEY);
}

}  // namespace quorvex::core
