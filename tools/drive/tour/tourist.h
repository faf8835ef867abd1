#pragma once

#include "drive/driver.h"

namespace quorvex::drive {

/// Finds the way from screen to screen, and shows each stop to a visitor, who may check, draw or time it.
class Tourist {
public:
    /// Some stops are passing moments, so a visitor that runs frames gives them no length.
    using Visitor = std::function<void(std::string_view stop, Driver&)>;

    /// Is shown each game as soon as it has been started.
    using Greeter = std::function<void(Driver&)>;

    /// Is shown every frame of a popup's opening and closing, for what must hold even in motion.
    using Watcher = std::function<void(std::string_view stop, Driver&)>;

    Tourist(app::GameOptions gameOptions, Visitor visitor, Greeter greeter = {}, Watcher watcher = {});

    /// Tells the stand-ins how to behave from the next start on.
    void SetSandbox(std::string_view json) const;
    /// Writes saved data for the next start.
    void Prepare(const std::function<void()>& write);
    void Start(std::string scene = {});
    Driver& Game() { return driver.value(); }

    /// Lets the screen come to rest for so long, and calls the visitor.
    void Stop(std::string_view name, double settleSeconds = 1.2);
    /// As Stop, but shows the watcher every frame of the popup's opening on the way.
    void StopAtPopup(std::string_view name, double settleSeconds = 1.2);
    /// Calls the visitor at every frame for so long, to see what moves.
    void Watch(std::string_view name, double seconds);

    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitFor(std::string_view what, const std::function<bool()>& condition);
    void WaitToSee(std::string_view name);
    void WaitForTappable(std::string_view name);
    /// Waits until the node can be tapped and has stopped moving.
    void Tap(std::string_view name);
    void Back();
    /// Closes the popup on top with the back key, and shows the watcher every frame of its closing.
    void BackOutOfPopup();
    /// Taps a button that closes its popup, and shows the watcher every frame of the closing.
    void TapOutOfPopup(std::string_view button);
    /// A swipe up the middle of the screen.
    void ScrollDown();

private:
    /// Runs frames for so long, and shows each to the watcher.
    void Follow(std::string_view name, double seconds);

    app::GameOptions options;
    Visitor visit;
    Greeter greet;
    Watcher watch;
    std::optional<Driver> driver;
};

}  // namespace quorvex::drive
