/*
 * Plays the game by posting input and then running the frames in which it takes effect. Public
 * calls go through Host first, which throws once the game has quit and otherwise makes this
 * driver's game the current one, as the reports and debug options are not told which game is
 * meant. After the constructor's first frame, RunFrames is the one place where frames are run. It
 * drops the game as soon as a quit is requested, so a reference taken from Host must not be used
 * after frames have run.
 */
#include "drive/driver.h"

#include <stdexcept>

#include "devtools/console/debug_options.h"
#include "drive/game_state.h"

namespace quorvex::drive {
namespace {

// A tap is thus two frames down and one up, 0.05 seconds of game time. A drag takes 2 + 12 + 1
// frames, a quarter of a second.
constexpr int kFramesHeld = 2;
constexpr int kFramesOfASwipe = 12;

// Rounds to the nearest frame: 0.5 seconds gives 30, and 0.008 gives none.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / Driver::kFrameSeconds);
}

}  // namespace

Driver::Driver(app::GameOptions options) {
    options.host.now = options.host.now.value_or(kDefaultNow);
    // The caller's observer is moved into the lambda before the assignment replaces it. The lambda
    // also holds this, which stays valid because a Driver can be neither copied nor moved.
    options.host.logObserver = [this, theirs = std::move(options.host.logObserver)](LogLevel level,
                                                                                    std::string_view text) {
        log.push_back({level, std::string(text)});
        if (theirs) theirs(level, text);
    };
    game = std::make_unique<app::Game>(options);
    // A frame of no length, so that the first scene is there to be looked at.
    Host().RunFrame(0);
}

// Members are destroyed in reverse order, so the game goes before the log, and messages it sends
// while closing still have somewhere to land.
Driver::~Driver() = default;

Application& Driver::Host() {
    if (!game) throw std::runtime_error("the game has quit");
    game->Host().MakeCurrent();
    return game->Host();
}

void Driver::RunFrames(std::int64_t count) {
    for (; count > 0 && game; --count) {
        Application& host = Host();
        // Work done outside the frame is waited for first, so that the speed of the machine
        // doesn't decide which frame sees its result.
        host.externalWork.WaitUntilIdle();
        runFrame(host);
        // This ends the life of host. The loop's condition then finds no game and stops, however
        // many frames were left.
        if (host.IsQuitRequested()) game.reset();
    }
}

void Driver::Wait(double seconds) {
    // Called for its throw: RunFrames alone would quietly do nothing after a quit.
    Host();
    RunFrames(FramesIn(seconds));
}

// The condition is tested before the first frame and after each one, so a timeout of 0 tests it
// once and 0.05 tests it up to four times. It is also tested once after the game quits, and must
// cope with that.
bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    Host();
    for (std::int64_t left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0 || !game) return false;
        RunFrames(1);
    }
    return true;
}

// The clock skips while the game is paused, so the time passes without frames, however long it is.
// The one frame at the end lets the game act on its return.
void Driver::Pause(double seconds) {
    Host().SetPaused(true);
    Host().clock.Skip(seconds);
    Host().SetPaused(false);
    RunFrames(1);
}

void Driver::SetOnline(bool online) {
    Host();
    game->Device().SetNetworkReachable(online);
}

std::vector<UiNode> Driver::Ui() {
    Host();
    return ReportUi();
}

std::optional<UiNode> Driver::Find(std::string_view name) {
    std::optional<UiNode> found;
    for (UiNode& node : Ui()) {
        // A later match replaces an earlier one, except that one which can't be tapped never
        // replaces one which can. Of a tappable, a plain and another tappable match, the third is
        // kept.
        if (node.Matches(name) && (node.tappable || !found || !found->tappable)) found = std::move(node);
    }
    return found;
}

bool Driver::CanTap(std::string_view name) {
    const auto node = Find(name);
    return node && node->tappable;
}

void Driver::Tap(std::string_view name) {
    const auto node = Find(name);
    if (!node) throw std::runtime_error(fmt::format("nothing named {} is on the screen", name));
    if (!node->tappable) throw std::runtime_error(fmt::format("{} is not tappable", node->path));
    Tap(node->rect.Center());
}

void Driver::Touch(PointerEvent::Phase phase, Vec2 pixel) {
    // The game may quit partway through a gesture. The rest of it then does nothing, which is why
    // Tap and Drag ask for Host themselves before they begin.
    if (game) Host().input.Post(PointerEvent{phase, pixel});
    RunFrames(phase == PointerEvent::Phase::Down ? kFramesHeld : 1);
}

void Driver::Tap(Vec2 pixel) {
    Host();
    Touch(PointerEvent::Phase::Down, pixel);
    Touch(PointerEvent::Phase::Up, pixel);
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    Host();
    Touch(PointerEvent::Phase::Down, fromPixel);
    for (int step = 1; step <= kFramesOfASwipe; ++step) {
        // Step 3 is a quarter of the way, and step 12 is toPixel itself, so the finger is lifted
        // where it already rests.
        Touch(PointerEvent::Phase::Move, Lerp(fromPixel, toPixel, static_cast<float>(step) / kFramesOfASwipe));
    }
    Touch(PointerEvent::Phase::Up, toPixel);
}

void Driver::Type(std::string_view text) {
    if (!Host().input.WantsText()) throw std::runtime_error("no text field has the focus");
    Host().input.Post(TextEvent{std::string(text)});
    RunFrames(1);
}

void Driver::Press(Key key) {
    Host().input.Post(KeyEvent{key});
    RunFrames(1);
}

void Driver::Debug(std::string_view option) {
    Host();
    devtools::DebugOptions::Run(option);
    RunFrames(1);
}

int Driver::Shot(const std::filesystem::path& file) {
    Application& host = Host();
    // Made at the first shot and kept for later ones, so a run that takes no pictures opens no
    // window. A shot runs no frame, so game time stands still.
    if (!window) {
        window = std::make_unique<Window>(
            Window::Options{.title = "Quorvex", .size = host.screen.PixelSize(), .offscreen = true});
    }
    DrawList list(host.graphics);
    host.Draw(list, FrameKind::Screenshot);
    window->SavePng(host.graphics, list, file);
    return list.DrawCalls();
}

nlohmann::ordered_json Driver::State() {
    Host();
    return ReportState();
}

}  // namespace quorvex::drive
