#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "drive/ui_report.h"
#include "engine/render/window.h"

namespace quorvex::drive {

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The whole game on a virtual clock with no window, played through its real input. Time passes only when it is
/// told to, so the same calls give the same game. A call that cannot be carried out throws, and the game goes on.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// A Monday morning.
    static constexpr UtcTime kDefaultNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + 9h;

    /// The log is kept to be read, and still goes to any observer that the options name.
    explicit Driver(app::GameOptions options);
    ~Driver();

    /// Makes this driver's game the current application, for code that looks into it. Throws once it has quit.
    Application& Host();
    /// Quits as a player would. The log stays to be read.
    void Quit() { game.reset(); }
    /// Whether the game has quit, maybe by itself.
    bool HasQuit() const { return !game; }

    /// Hands the running of each frame from now on to someone who wants to time it or show it.
    void SetFrameRunner(std::function<void(Application&)> runner) { runFrame = std::move(runner); }

    void Wait(double seconds);
    /// Runs frames until the condition holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds);
    void Pause(double seconds);
    void SetOnline(bool online);

    std::vector<UiNode> Ui();
    /// The frontmost visible node of that name, preferring one that can be tapped.
    std::optional<UiNode> Find(std::string_view name);
    bool CanTap(std::string_view name);

    void Tap(std::string_view name);
    void Tap(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel);
    void Type(std::string_view text);
    void Press(Key key);
    void Back() { Press(Key::Back); }
    void Debug(std::string_view option);

    /// Saves the frame as a PNG and gives the number of draw calls that it took.
    int Shot(const std::filesystem::path& file);
    /// The messages since the last call.
    std::vector<LogLine> TakeLog() { return std::exchange(log, {}); }
    nlohmann::ordered_json State();

private:
    void RunFrames(std::int64_t count);
    void Touch(PointerEvent::Phase phase, Vec2 pixel);

    std::vector<LogLine> log;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<Window> window;
    std::function<void(Application&)> runFrame = [](Application& host) { host.RunFrame(kFrameSeconds); };
};

}  // namespace quorvex::drive
