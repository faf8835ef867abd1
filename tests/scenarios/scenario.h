#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "support/temp_dir.h"

namespace quorvex::test {

/// One device with its own data folder, played through the driver. A step that cannot be taken throws, telling what
/// was on the screen instead; a fault that reached the engine fails the test when the game quits.
class Phone {
public:
    Phone();
    ~Phone();

    /// Starts the game with `options`, after quitting it if it runs. The calendar goes on from where it was.
    void Start();
    /// Starts, and waits until the menu can be used.
    void StartToMenu();
    void Quit();
    /// Ends the game as a kill would at this moment: no quit hooks run, and the data folder stays as the frames so far
    /// have left it.
    void Kill();
    /// Writes saved data for the next start, through an application that has no scenes.
    void Prepare(const std::function<void()>& write);

    /// The running game, made the current application.
    drive::Driver& Game();
    nlohmann::ordered_json State() { return Game().State(); }

    void Wait(double seconds) { Game().Wait(seconds); }
    /// `what` names the condition in the failure.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 60);
    void WaitForTappable(std::string_view name, double seconds = 60);
    /// Waits until the node can be tapped, and taps it.
    void Tap(std::string_view name);
    bool Shows(std::string_view name) { return Game().Find(name).has_value(); }
    std::string TextOf(std::string_view name);
    /// Whether any message so far, in any run, contains that text.
    bool Logged(std::string_view part);
    /// The paths of the labels whose text does not fit.
    std::vector<std::string> Overflowing();

    TempDir folder;
    app::GameOptions options;

private:
    [[noreturn]] void Fail(std::string_view problem);
    void CollectLog();

    std::optional<drive::Driver> driver;
    std::vector<std::string> logLines;
};

/// A test of the whole game on one phone.
class Scenario : public testing::Test, public Phone {};

}  // namespace quorvex::test
