/*
 * Drives one game at a time through a Driver and reports what it meets to three callbacks. Start
 * creates the driver, and the waits, taps and stops all go through it, so they need a Start first.
 * Waiting advances the game by frames; the conditions are polled between short waits, and a
 * condition that stays false ends the walk with an exception.
 */
#include "drive/tour/tourist.h"

#include <fstream>
#include <stdexcept>

namespace quorvex::drive {
namespace {

constexpr double kGlanceSeconds = 0.1, kPatienceSeconds = 120;
/// Long enough for a popup to close, and for what it brought to leave with it.
constexpr double kClosingSeconds = 0.6;

}  // namespace

Tourist::Tourist(app::GameOptions gameOptions, Visitor visitor, Greeter greeter, Watcher watcher)
    : options(std::move(gameOptions)), visit(std::move(visitor)), greet(std::move(greeter)), watch(std::move(watcher)) {
    options.host.now = options.host.now.value_or(Driver::kDefaultNow);
    std::filesystem::create_directories(options.host.dataDir);
    SetSandbox(R"({"notifications": {"permission": "allow"}})");
}

void Tourist::SetSandbox(std::string_view json) const {
    std::ofstream(options.host.dataDir / "sandbox.json") << json;
}

void Tourist::Prepare(const std::function<void()>& write) {
    // The running game ends before another is made on the same options. That one lives only until
    // this call returns, so `write` has a game to work in, and a new Start is needed afterwards.
    driver.reset();
    const app::Game game(options);
    write();
}

void Tourist::Start(std::string scene) {
    options.scene = std::move(scene);
    driver.emplace(options);
    if (greet) greet(*driver);
}

void Tourist::Stop(std::string_view name, double settleSeconds) {
    Wait(settleSeconds);
    visit(name, Game());
}

void Tourist::StopAtPopup(std::string_view name, double settleSeconds) {
    Follow(name, settleSeconds);
    visit(name, Game());
}

void Tourist::Follow(std::string_view name, double seconds) {
    if (!watch) return Wait(seconds);
    // Rounding to whole frames keeps a small floating-point error in the quotient from dropping
    // the last frame.
    for (auto frames = std::llround(seconds / Driver::kFrameSeconds); frames > 0; --frames) {
        Wait(Driver::kFrameSeconds);
        watch(name, Game());
    }
}

void Tourist::Watch(std::string_view name, double seconds) {
    for (double left = seconds; left > 0; left -= Driver::kFrameSeconds) Stop(name, Driver::kFrameSeconds);
}

void Tourist::WaitFor(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the time left, so one that already holds costs no frame, and
    // the last wait is still followed by a test. 120 seconds in steps of 0.1 make about 1200
    // tries.
    for (double left = kPatienceSeconds; !condition(); left -= kGlanceSeconds) {
        if (left <= 0) {
            throw std::runtime_error(fmt::format("the tour waited in vain for {}: {}", what, Game().State().dump()));
        }
        Wait(kGlanceSeconds);
    }
}

void Tourist::WaitToSee(std::string_view name) {
    WaitFor(name, [&] { return Game().Find(name).has_value(); });
}

void Tourist::WaitForTappable(std::string_view name) {
    WaitFor(name, [&] { return Game().CanTap(name); });
}

void Tourist::Tap(std::string_view name) {
    std::optional<Vec2> last;
    // Compares the node's centre with that of the glance before, 0.1 seconds earlier. A node 80
    // pixels high must have moved less than 10. The first glance has nothing to compare with and
    // never passes, and a node that vanishes clears `last`, so it must be seen twice again.
    WaitFor(name, [&] {
        const auto node = Game().Find(name);
        const auto before = std::exchange(last, node ? std::optional(node->rect.Center()) : std::nullopt);
        return node && node->tappable && before && glm::distance(*before, *last) < node->rect.Size().y / 8;
    });
    Game().Tap(name);
}

void Tourist::Back() {
    Game().Back();
    Wait(kClosingSeconds);
}

void Tourist::BackOutOfPopup() {
    Game().Back();
    Follow("closing", kClosingSeconds);
}

void Tourist::TapOutOfPopup(std::string_view button) {
    Tap(button);
    Follow("closing", kClosingSeconds);
}

void Tourist::ScrollDown() {
    const Vec2 screen = Game().Host().screen.PixelSize();
    // The finger goes up by 0.33 of the height: on a screen 2000 pixels high, from 1560 to 900.
    Game().Drag(screen * Vec2{0.5f, 0.78f}, screen * Vec2{0.5f, 0.45f});
}

}  // namespace quorvex::drive
