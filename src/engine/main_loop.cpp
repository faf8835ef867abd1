/*
 * Drives the application from SDL: each turn polls events, turns them into pauses, a quit or
 * queued input, then runs, draws and presents one frame. While the application is paused the loop
 * blocks in an EventWaiter until an event resumes it or quits. Frame timing, pacing and pausing
 * share one timestamp, lastFrame.
 */
#include "engine/main_loop.h"

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

#include <SDL.h>

namespace quorvex::engine {
namespace {

/// Where there is no display SDL waits for an event by looking for one every millisecond. The only events there come
/// from other threads or signals, so this sleeps until one is pushed, and looks now and then for a signal's.
class EventWaiter {
public:
    EventWaiter() : sleepsInSdl(!IsDisplayless()) {
        if (!sleepsInSdl) SDL_AddEventWatch(&EventWaiter::Wake, this);
    }
    ~EventWaiter() {
        if (!sleepsInSdl) SDL_DelEventWatch(&EventWaiter::Wake, this);
    }
    // SDL holds this object's address as the watch's argument, so a copy would not be registered
    // and would remove the wrong one.
    EventWaiter(const EventWaiter&) = delete;
    EventWaiter& operator=(const EventWaiter&) = delete;

    enum class Outcome { Event, Nothing, Failed };

    Outcome Wait(SDL_Event& event) {
        if (sleepsInSdl) return SDL_WaitEvent(&event) ? Outcome::Event : Outcome::Failed;
        // Events queued before the watch was added have set no flag, so the queue is looked at
        // before sleeping.
        if (SDL_PollEvent(&event)) return Outcome::Event;
        std::unique_lock lock(mutex);
        // The flag outlives the notification, so a push between the poll and this wait still ends
        // it at once. Exchanging it uses it up; one left by an event already taken costs only a
        // short extra wait.
        const bool woken = arrived.wait_for(lock, kLookForSignals, [this] { return std::exchange(pushed, false); });
        lock.unlock();
        // A watch hears of an event just before it joins the queue.
        return SDL_WaitEventTimeout(&event, woken ? kJoiningMilliseconds : 0) ? Outcome::Event : Outcome::Nothing;
    }

private:
    static constexpr std::chrono::seconds kLookForSignals{5};
    static constexpr int kJoiningMilliseconds = 100;

    static bool IsDisplayless() {
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    }

    static int Wake(void* self, SDL_Event* event) {
        // Every look at the queue pushes this marker, which must not wake us.
        if (event->type == SDL_POLLSENTINEL) return 0;
        auto& waiter = *static_cast<EventWaiter*>(self);
        // The watch runs on whichever thread pushes the event, hence the lock.
        const std::lock_guard lock(waiter.mutex);
        waiter.pushed = true;
        waiter.arrived.notify_one();
        return 0;
    }

    const bool sleepsInSdl;
    std::mutex mutex;
    std::condition_variable arrived;
    bool pushed = false;
};

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_F1: return Key::Console;
        default: return Key::Other;
    }
}

}  // namespace

MainLoop::MainLoop(Application& application, Window& shownIn)
    : app(application), window(shownIn), drawList(application.graphics) {
    // The first page of sprites is decoded while the first frame is made, rather than after it.
    app.screen.Resize(window.PixelSize());
    // The scale follows from the pixel size, so the resize has to come first.
    window.LoadInBackground(app.graphics, app.screen.Scale());
}

// At a target of 60 the sleep ends about 16.3 ms after the frame's timestamp; a frame that took
// longer is followed by no sleep.
void MainLoop::Run() {
    while (!app.IsQuitRequested()) {
        RunFrame();
        window.LoadInBackground(app.graphics, app.screen.Scale());
        // A little short of the period, so that where there is a vertical sync it sets the pace.
        std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(0.98 / app.targetFrameRate));
    }
}

void MainLoop::RunFrame() {
    PollEvents();
    if (app.IsPaused()) SleepWhilePaused();
    // Either the polling or the pause may have brought the quit, and then no further frame is run.
    if (app.IsQuitRequested()) return;
    app.screen.Resize(window.PixelSize());
    app.RunFrame(TakeElapsedSeconds());
    // Checked after the frame, which may have moved the selection; SDL is called only when its
    // state differs.
    if (app.input.WantsText() != SDL_IsTextInputActive()) {
        app.input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    app.Draw(drawList);
    window.Present(app.graphics, drawList);
}

void MainLoop::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void MainLoop::SleepWhilePaused() {
    EventWaiter waiter;
    for (SDL_Event event; app.IsPaused() && !app.IsQuitRequested();) {
        const auto outcome = waiter.Wait(event);
        if (outcome == EventWaiter::Outcome::Failed) return;
        if (outcome == EventWaiter::Outcome::Nothing) continue;
        // Taking the time also moves lastFrame, so the first frame after a pause does not receive
        // the whole pause as elapsed time.
        app.clock.Skip(TakeElapsedSeconds());
        Translate(event);
    }
}

void MainLoop::Translate(const SDL_Event& event) {
    using enum PointerEvent::Phase;
    switch (event.type) {
        case SDL_QUIT: return app.Quit();
        case SDL_APP_WILLENTERBACKGROUND: return app.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return app.SetPaused(false);
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return PostPointer(Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return app.input.Post(WheelEvent{event.wheel.preciseY});
        case SDL_TEXTINPUT: return app.input.Post(TextEvent{event.text.text});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostPointer(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, except for Backspace, which goes on deleting.
            if (const Key key = KeyOf(event.key.keysym.sym); !event.key.repeat || key == Key::Backspace) {
                app.input.Post(KeyEvent{key});
            }
            return;
        default: return;
    }
}

void MainLoop::TranslateWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return app.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return app.SetPaused(false);
        default: return;
    }
}

void MainLoop::PostPointer(PointerEvent::Phase phase, int x, int y) {
    const Vec2 fromBottom = window.ToPixels(Vec2(x, y));
    // Input counts y from the top: in a window 1920 pixels high, 1900 from the bottom becomes 20.
    app.input.Post(PointerEvent{phase, {fromBottom.x, app.screen.PixelSize().y - fromBottom.y}});
}

// Each call closes one span and opens the next, so no time is counted twice between frames and
// pauses.
double MainLoop::TakeElapsedSeconds() {
    const auto before = std::exchange(lastFrame, Time::now());
    return std::chrono::duration<double>(lastFrame - before).count();
}

}  // namespace quorvex::engine
