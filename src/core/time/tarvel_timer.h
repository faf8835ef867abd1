#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// Counts the whole seconds of real time spent in main levels, over all runs, and keeps them in the encrypted store.
class TarvelTimer final : public Component {
public:
    static constexpr std::string_view TIMER_SAVE_KEY = "TarvelTimer.SecondsPast";

    /// Made on demand in the active scene, and destroyed with it.
    static TarvelTimer& Instance();
    /// The instance, or null while there is none. It makes none.
    static TarvelTimer* Find();

    /// Counts on from the stored total.
    void StartTimer();
    void StopTimer();
    void ResetTimer();
    void AddTestTime(int plusTime);

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool paused);
    int SecondsPast() const { return secondsPast; }
    /// Does not store.
    void SetSecondsPast(int seconds) { secondsPast = seconds; }

private:
    void OnCreate() override { Load(); }
    void OnApplicationPause(bool paused) override;
    void OnUpdate() override;

    void Load();
    void Store() const;

    int secondsPast = 0;
    float fraction = 0;
    bool isStarted = false, isPaused = false, justUnpaused = false, backFromBackground = false;
};

}  // namespace quorvex::core
