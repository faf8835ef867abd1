/*
 * Wraps the driver so that commands to the game are noted, carried out and followed by a check of
 * the log. The public methods turn their arguments into a line of text and an action, and Run puts
 * both through the same steps. What must outlast a restart, such as the time, the network state
 * and the screen size, is kept in `options`, from which Start builds the next driver.
 */
#include "soak/handset.h"

#include <fstream>

#include <fmt/ranges.h>

#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::soak {
namespace {

constexpr std::size_t kLinesOfHistory = 40;
constexpr double kStutterSeconds = 0.5;

bool TellsOfAFault(const drive::LogLine& line) {
    return line.text.starts_with("Exception in") || line.text.starts_with("Unknown exception in");
}

}  // namespace

Handset::Handset(const std::filesystem::path& dataDir, std::uint64_t seed) {
    options.host.dataDir = dataDir;
    options.host.seed = seed;
    options.host.now = drive::Driver::kDefaultNow;
    options.host.errorsToTerminal = false;
}

void Handset::Start() {
    Quit();
    Run(kStarted, [this] { driver.emplace(options); });
}

void Handset::Quit() {
    if (IsRunning()) Run("quit", [this] { driver->Quit(); });
    // Also drops a driver whose game quit by itself. Run ignores commands for such a driver, so
    // Start would do nothing without this.
    driver.reset();
}

void Handset::Tap(Vec2 pixel) {
    Run(fmt::format("tap {} {}", pixel.x, pixel.y), [&] { driver->Tap(pixel); });
}

void Handset::Drag(Vec2 from, Vec2 to) {
    Run(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y), [&] { driver->Drag(from, to); });
}

void Handset::Hold(Vec2 pixel, double seconds) {
    Run(fmt::format("# hold {} {} for {}", pixel.x, pixel.y, seconds), [&] {
        App().input.Post(PointerEvent{PointerEvent::Phase::Down, pixel});
        driver->Wait(seconds);
        // The game may have quit during the wait, and then there is nothing left to lift the
        // finger from.
        if (!IsRunning()) return;
        App().input.Post(PointerEvent{PointerEvent::Phase::Up, pixel});
        driver->Wait(drive::Driver::kFrameSeconds);
    });
}

void Handset::Stutter(const std::vector<InputEvent>& events) {
    std::string command = "# stutter";
    for (const InputEvent& event : events) {
        const auto* touch = std::get_if<PointerEvent>(&event);
        // A tap shows up twice, once for Down and once for Up: at 12.4,80 it reads "12,80 12,80".
        command += touch ? fmt::format(" {:.0f},{:.0f}", touch->pixel.x, touch->pixel.y) : " key";
    }
    Run(command, [&] {
        for (const InputEvent& event : events) App().input.Post(event);
        App().externalWork.WaitUntilIdle();
        App().RunFrame(kStutterSeconds);
        // The frame was run past the driver, so a request to quit has to be passed on to it by
        // hand. IsRunning goes by the driver.
        if (App().IsQuitRequested()) driver->Quit();
    });
}

void Handset::Back() {
    Run("back", [this] { driver->Back(); });
}

void Handset::Type(std::string_view text) {
    Run(fmt::format("type {}", text), [&] { driver->Type(text); });
}

void Handset::Wait(double seconds) {
    Run(fmt::format("wait {}", seconds), [&] { driver->Wait(seconds); });
}

void Handset::Pause(double seconds) {
    Run(fmt::format("pause {}", seconds), [&] { driver->Pause(seconds); });
}

void Handset::SetOnline(bool online) {
    // Kept for the next Start as well, even if the game has quit and Run drops the command.
    options.online = online;
    Run(online ? "online on" : "online off", [&] { driver->SetOnline(online); });
}

void Handset::Resize(glm::ivec2 size) {
    options.host.screenSize = size;
    Run(fmt::format("# resize {}x{}", size.x, size.y), [&] { App().screen.Resize(size); });
}

void Handset::Draw() {
    Run("# draw", [] {
        DrawList list(App().graphics);
        App().Draw(list);
    });
}

void Handset::WriteSandbox(const nlohmann::json& settings) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next command.
    std::ofstream(options.host.dataDir / platform::SandboxSettings::kFileName) << settings;
    history.push_back("> # sandbox " + settings.dump());
}

void Handset::Raise(std::string_view event, const std::function<void()>& raise) {
    Run(fmt::format("# raise {}", event), raise);
}

// A step of several commands may go on after the game has quit by itself. The rest of it then falls flat.
void Handset::Run(const std::string& command, const std::function<void()>& action) {
    // No driver at all is let through, because Start creates it in its action. The other commands
    // need one to exist.
    if (driver && driver->HasQuit()) return;
    if (verbose) fmt::print("> {}\n", command);
    // Noted before the action, so that a command that throws is still in the history.
    history.push_back("> " + command);
    action();
    // Comes before the check for a running game, so that a fault logged by a command that ended
    // the game still throws.
    ReadLog();
    if (!IsRunning()) return;
    options.host.now = App().clock.UtcNow();
    afterCommand(command);
}

// Faults are read off the log rather than counted, because the count goes with a game that quits.
void Handset::ReadLog() {
    std::optional<std::string> fault;
    for (const drive::LogLine& line : driver->TakeLog()) {
        history.push_back(fmt::format("[{}] {}", NameOf(line.level), line.text));
        if (verbose) fmt::print("{}\n", history.back());
        if (!fault && TellsOfAFault(line)) fault = line.text;
    }
    // Thrown after the loop and before the trim, so the history then holds the whole log of the
    // failed command.
    if (fault) throw std::runtime_error("a fault reached the engine: " + *fault);
    if (history.size() > kLinesOfHistory) history.erase(history.begin(), history.end() - kLinesOfHistory);
}

std::string Handset::Describe() {
    std::string text = fmt::format("Last:\n  {}\n", fmt::join(history, "\n  "));
    if (!IsRunning()) return text;
    text += fmt::format("State: {}\nTappable:", driver->State().dump());
    for (const drive::UiNode& node : driver->Ui()) {
        if (node.tappable) text += " " + node.path;
    }
    return text;
}

}  // namespace quorvex::soak
