#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace quorvex::soak {

/// The device under test. All that is done to it goes through here and is put in the driver's language, so that a
/// failure can tell what led to it and another process can be given the same game. A fault in the game throws.
class Handset {
public:
    /// Stands for a start among the commands.
    static constexpr const char* kStarted = "# start";

    Handset(const std::filesystem::path& dataDir, std::uint64_t seed);

    /// Starts the game with `options`, after quitting it if it runs. The calendar goes on from where it was.
    void Start();
    void Quit();
    bool IsRunning() const { return driver && !driver->HasQuit(); }

    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    /// Puts a finger down and lifts it only after that long.
    void Hold(Vec2 pixel, double seconds);
    /// One long frame, which gets all the input that piled up meanwhile.
    void Stutter(const std::vector<InputEvent>& events);
    void Back();
    void Type(std::string_view text);
    void Wait(double seconds);
    void Pause(double seconds);
    void SetOnline(bool online);
    void Resize(glm::ivec2 size);
    /// Lays a frame out for drawing, which the driver otherwise never does.
    void Draw();
    /// Tells the stand-ins how to behave from now on.
    void WriteSandbox(const nlohmann::json& settings);
    /// Raises one of the game's events by its name, for what no control of the game leads to.
    void Raise(std::string_view event, const std::function<void()>& raise);

    /// What is on the screen, and the last commands and messages.
    std::string Describe();

    app::GameOptions options;
    /// Called after each command that leaves the game running.
    std::function<void(const std::string& command)> afterCommand = [](auto&&) {};
    /// Prints each command and each message of the log.
    bool verbose = false;

private:
    void Run(const std::string& command, const std::function<void()>& action);
    void ReadLog();

    std::optional<drive::Driver> driver;
    std::vector<std::string> history;
};

}  // namespace quorvex::soak
