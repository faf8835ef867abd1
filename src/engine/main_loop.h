#pragma once

#include <chrono>

#include "engine/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/window.h"

union SDL_Event;

namespace quorvex::engine {

/// Runs an application in a window in real time. While the window is hidden it sleeps.
class MainLoop {
public:
    MainLoop(Application& application, Window& shownIn);

    /// Until the window is closed or the application asks to quit.
    void Run();
    /// Takes the waiting events, then runs and shows one frame.
    void RunFrame();

private:
    using Time = std::chrono::steady_clock;

    void PollEvents();
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(int kind);
    void PostPointer(PointerEvent::Phase phase, int x, int y);
    void SleepWhilePaused();
    double TakeElapsedSeconds();

    Application& app;
    Window& window;
    DrawList drawList;
    Time::time_point lastFrame = Time::now();
};

}  // namespace quorvex::engine
