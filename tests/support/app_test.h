#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/temp_dir.h"

namespace quorvex::test {

/// An empty application on a virtual clock, for testing components without the rest of the game.
/// A fault that reaches the engine fails the test, unless it was announced in `expectedFaults`.
class AppTest : public testing::Test {
protected:
    AppTest() { Restart(); }
    ~AppTest() override { Stop(); }

    /// Quits and starts again on the same folder, with the calendar where it was.
    void Restart();
    void Stop();
    void RunFrames(int count = 1);
    void RunFor(float seconds);
    /// A press and a release at a point of the world.
    void TapAt(Vec2 world);
    void PostPointer(PointerEvent::Phase phase, Vec2 world);
    /// A new active node that is never unloaded.
    Node& NewNode(std::string name = "Test");
    bool Logged(std::string_view part) const;

    TempDir folder;
    std::vector<std::string> logLines;
    int expectedFaults = 0;
    /// Monday 2 March 2026, 09:00.
    UtcTime now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + 9h;
    std::optional<Application> app;
};

}  // namespace quorvex::test
