/*
 * Drives a run frame by frame and holds the thread's pointer to it, through which App() reaches
 * the subsystems. RunFrame takes them in a fixed order, so later steps see what earlier ones
 * changed. Pausing and quitting both tell the scene tree first, then raise `committing`, and only
 * then flush the preferences, so that last writes still reach them.
 */
#include "engine/application.h"

#include <utility>

namespace quorvex::engine {
namespace {

// One pointer for each thread, so applications on different threads do not see each other.
thread_local Application* current = nullptr;

}  // namespace

Application::Application(ApplicationOptions options)
    : version(std::move(options.version)),
      dataFolder(std::move(options.dataDir)),
      log(dataFolder.Path() / "quorvex.log", options.errorsToTerminal, std::move(options.logObserver)),
      clock(options.now),
      dice(options.seed),
      effectDice(~options.seed),
      screen(options.screenSize, options.notchPixels),
      preferences(dataFolder.Path()),
      mixer(options.audio) {
    MakeCurrent();
}

Application::~Application() {
    // Another application may be current by now, and the quit hooks and destructors below must
    // find this one through App().
    MakeCurrent();
    quitting = true;
    Lifecycle::AnnounceQuit(scenes.Tree());
    scenes.DestroyAll();
    committing.Raise();
    scheduler.Clear();
    animator.Clear();
    slots.Clear();
    preferences.Flush();
    // From here App() throws on this thread until a host makes another application current.
    current = nullptr;
}

Application* Application::Find() {
    return current;
}

void Application::MakeCurrent() {
    current = this;
    log.MakeCurrent();
}

void Application::RunFrame(double realSeconds) {
    clock.BeginFrame(realSeconds);
    input.Dispatch();
    scenes.RunOperations();
    lifecycle.StartNewComponents();
    lifecycle.Update();
    animator.Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
    scheduler.Step();
    // A second pass, so that components added by this frame's updates, tweens or coroutines have
    // started before the late updates.
    lifecycle.StartNewComponents();
    lifecycle.LateUpdate();
    lifecycle.DestroyDoomed();
    // A run's first commit waits for the disk, so the first frame leaves its writes to the second.
    committing.Raise();
    if (clock.Frame() > 1) preferences.Commit();
    mixer.Update(static_cast<float>(realSeconds));
}

void Application::Draw(DrawList& list, FrameKind kind) {
    list.Begin(screen.PixelSize(), screen.Scale(), kind);
    list.background = screen.sideBars;
    composition.Gather(scenes.Tree());
    composition.Draw(list);
}

void Application::SetPaused(bool pause) {
    // Asking for the state it already has does nothing, so a repeated call neither announces nor
    // saves again.
    if (std::exchange(paused, pause) == pause) return;
    input.CancelTouch();
    pause ? mixer.Pause() : mixer.Resume();
    Lifecycle::AnnouncePause(scenes.Tree(), pause);
    if (!pause) return;
    committing.Raise();
    preferences.Flush();
    pausing.Raise();
}

LiveCounts Application::Live() {
    // The application holds one reference to the tally itself, which the subtraction leaves out: a
    // use count of 4 means 3 listeners.
    LiveCounts counts{.tasks = scheduler.Count(),
                      .tweens = animator.Count(),
                      .listeners = static_cast<std::size_t>(listenerTally.use_count() - 1)};
    scenes.Tree().Visit([&](Node&) { ++counts.nodes; });
    return counts;
}

Application& App() {
    if (!current) throw std::logic_error("No application is running on this thread");
    return *current;
}

}  // namespace quorvex::engine
