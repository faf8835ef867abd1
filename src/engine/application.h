#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/external_work.h"
#include "engine/async/scheduler.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/base/slots.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/animation.h"

namespace quorvex::engine {

struct ApplicationOptions {
    std::filesystem::path dataDir;
    std::string version;
    std::uint64_t seed = 1;
    /// Makes the calendar virtual, starting here.
    std::optional<UtcTime> now;
    glm::ivec2 screenSize{540, 960};
    int notchPixels = 0;
    AudioOutput audio = AudioOutput::Silent;
    bool errorsToTerminal = true;
    Log::Observer logObserver;
};

/// What is alive, for finding leaks.
struct LiveCounts {
    std::size_t nodes = 0, tasks = 0, tweens = 0, listeners = 0;

    bool operator==(const LiveCounts&) const = default;
};

/// One run of a game: everything that would otherwise be global, and the frame that drives it. It has no window and no
/// loop; its host posts input, calls RunFrame, and draws when it likes. Destroying it quits the game.
class Application {
public:
    /// Becomes this thread's current application. Throws when the data folder cannot be had.
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The current application, or null.
    static Application* Find();
    /// For a host that runs several by turns.
    void MakeCurrent();

    /// Input, scene changes, first-frame hooks, updates, tweens, coroutines, late updates, destruction, saving.
    void RunFrame(double realSeconds);
    void Draw(DrawList& list, FrameKind kind = FrameKind::Live);

    /// Going to the background tells the components, silences the sound, syncs the saves and raises `pausing`.
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }
    /// Asks the host to end the run after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// True from the quit hooks on.
    bool IsQuitting() const { return quitting; }

    /// Exceptions that have reached the engine.
    int Faults() const { return faults; }
    void CountFault() { ++faults; }
    LiveCounts Live();
    const std::shared_ptr<const int>& ListenerTally() const { return listenerTally; }

    const std::string version;
    DataFolder dataFolder;
    Log log;
    Clock clock;
    /// Effects roll their own dice, from the same seed, so that a change of looks never changes a game.
    Random dice, effectDice;
    Screen screen;
    PreferenceStore preferences;
    Mixer mixer;
    Graphics graphics;
    ExternalWork externalWork;
    Slots slots;
    Scheduler scheduler;
    Animator animator;
    Lifecycle lifecycle;
    SceneManager scenes;
    Input input;
    /// Owns the work that outlives every scene.
    Object lifetime;
    /// For whoever holds writes back: a phone may end a game in the background without a word.
    Event<> pausing;
    /// Just before a frame's writes commit, and before the saves are synced on going to the background or quitting:
    /// the last moment to write what the frame changed.
    Event<> committing;
    int targetFrameRate = 60;

private:
    Composition composition;
    std::shared_ptr<const int> listenerTally = std::make_shared<int>();
    int faults = 0;
    bool paused = false, quitRequested = false, quitting = false;
};

/// The current application. Throws when there is none, which on another thread is always.
Application& App();

/// The running application's one `T`, default-constructed on first use. This is where static state lives.
template <typename T>
T& Slot() {
    return App().slots.Get<T>();
}

/// Installs what Service<Interface>() answers.
template <typename Interface>
void Provide(std::shared_ptr<Interface> service) {
    Slot<std::shared_ptr<Interface>>() = std::move(service);
}

template <typename Interface>
Interface& Service() {
    const auto& service = Slot<std::shared_ptr<Interface>>();
    if (!service) throw std::logic_error(std::string("Nothing was provided for ") + __PRETTY_FUNCTION__);
    return *service;
}

}  // namespace quorvex::engine
