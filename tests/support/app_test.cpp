/*
 * Runs an application in fixed steps of a sixtieth of a second, so tests decide how much time
 * passes. The calendar and the log outlive a restart, while the application itself is rebuilt.
 */
#include "support/app_test.h"

#include <algorithm>

namespace quorvex::test {

void AppTest::Restart() {
    Stop();
    app.emplace(ApplicationOptions{
        .dataDir = folder.Path(),
        .version = "1.2.3",
        .now = now,
        .errorsToTerminal = false,
        .logObserver = [this](LogLevel, std::string_view text) { logLines.emplace_back(text); },
    });
}

void AppTest::Stop() {
    if (!app) return;
    // The count must match exactly, so an announced fault that never happens fails too. It drops
    // back to zero, and each run has to announce its own.
    EXPECT_EQ(app->Faults(), std::exchange(expectedFaults, 0)) << testing::PrintToString(logLines);
    // Read before the application goes, so that Restart can resume from this time.
    now = app->clock.UtcNow();
    app.reset();
}

void AppTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        app->externalWork.WaitUntilIdle();
        app->RunFrame(1.0 / 60);
    }
}

void AppTest::RunFor(float seconds) {
    // Rounds to whole frames: 1 second is 60 frames, and 0.01 seconds is 1.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

void AppTest::TapAt(Vec2 world) {
    // Each event gets a frame of its own, so the press is handled before the release arrives.
    PostPointer(PointerEvent::Phase::Down, world);
    PostPointer(PointerEvent::Phase::Up, world);
}

void AppTest::PostPointer(PointerEvent::Phase phase, Vec2 world) {
    app->input.Post(PointerEvent{phase, app->screen.ToWindow() * world});
    RunFrames();
}

Node& AppTest::NewNode(std::string name) {
    return app->scenes.Persistent().AddChild(std::move(name));
}

bool AppTest::Logged(std::string_view part) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace quorvex::test
