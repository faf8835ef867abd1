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

    Tourist(app::GameOptions gameOptions, Visitor visitor, Greeter greeter = {});

    /// Tells the stand-ins how to behave from the next start on.
    void SetSandbox(std::string_view json) const;
    /// Writes saved data for the next start.
    void Prepare(const std::function<void()>& write);
    void Start(std::string scene = {});
    Driver& Game() { return driver.value(); }

    /// Lets the screen come to rest for so long, and calls the visitor.
    void Stop(std::string_view name, double settleSeconds = 1.2);
    /// Calls the visitor at every frame for so long, to see what moves.
    void Watch(std::string_view name, double seconds);

    void Wait(double seconds) { Game().Wait(seconds); }
    void WaitFor(std::string_view what, const std::function<bool()>& condition);
    void WaitToSee(std::string_view name);
    void WaitForTappable(std::string_view name);
    /// Waits until the node can be tapped and has stopped moving.
    void Tap(std::string_view name);
    void Back();
    /// A swipe up the middle of the screen.
    void ScrollDown();

private:
    app::GameOptions options;
    Visitor visit;
    Greeter greet;
    std::optional<Driver> driver;
};

}  // namespace quorvex::drive
