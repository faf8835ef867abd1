/*
 * Checks when coroutines resume, how they end and what ends them. Small helper coroutines wrap an
 * awaitable and leave their outcome in a local variable of the test, which is read after a chosen
 * number of frames. The tests cover owners, exceptions, the two kinds of time, other threads and
 * tasks run together.
 */
#include <thread>

#include "support/app_test.h"

namespace quorvex::test {
namespace {

using TaskTest = AppTest;

// Counts after each awaited frame, so the value equals the frames lived through. It has no end of
// its own and must be stopped from outside.
Task<> CountFrames(int& count) {
    for (;; ++count) co_await NextFrame();
}

Task<int> AnswerAfter(float seconds, int answer) {
    co_await WaitForSeconds(seconds);
    if (answer < 0) throw std::runtime_error("no answer");
    co_return answer;
}

// Writes through the reference once the awaitable delivers, so the variable must outlive the task.
// If the awaitable throws, the variable keeps its old value.
template <typename Awaitable>
Task<> Keep(Awaitable awaitable, int& result) {
    result = co_await awaitable;
}

template <typename Awaitable>
Task<> Await(Awaitable awaitable) {
    co_await awaitable;
}

TEST_F(TaskTest, ARoutineStopsWithItsNodeAndATaskDoesNot) {
    Node& parent = NewNode();
    auto& owner = parent.AddChild().Add<Component>();
    int routine = 0, task = 0;
    owner.StartRoutine(CountFrames(routine));
    const TaskHandle handle = owner.StartTask(CountFrames(task));
    RunFrames(3);

    parent.SetActive(false);
    // Reactivating does not revive the routine: it stays at 3 while the task goes on to 3 + 3 = 6,
    // until it is stopped.
    parent.SetActive(true);
    RunFrames(3);
    handle.Stop();
    RunFrames(3);

    EXPECT_EQ(routine, 3);
    EXPECT_EQ(task, 6);
}

TEST_F(TaskTest, ValuesAndFailuresTravelUpAndAFailureEndsOnlyItsOwnChain) {
    int good = 0, bad = 0;
    StartTask(app->lifetime, Keep(AnswerAfter(0.5f, -1), bad));
    StartTask(app->lifetime, Keep(AnswerAfter(1, 42), good));

    // A second is 60 frames here, so the answer is due on the very next one. The other chain has
    // failed halfway through without disturbing it.
    RunFrames(59);
    EXPECT_EQ(good, 0);
    RunFrames();
    EXPECT_EQ(good, 42);
    EXPECT_TRUE(Logged("no answer"));
    expectedFaults = 1;
}

TEST_F(TaskTest, TimeInTheBackgroundCountsInFullOnlyForRealWaits) {
    const UtcTime before = app->clock.UtcNow();
    const TaskHandle game = StartTask(app->lifetime, Await(WaitForSeconds(1)));
    const TaskHandle real = StartTask(app->lifetime, Await(Delay(1h)));

    // The hour passes in full for the real delay, but does not complete even one second of game
    // time.
    app->clock.Skip(3600);
    EXPECT_EQ(app->clock.UtcNow() - before, 1h);
    RunFrames();

    EXPECT_TRUE(game.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(TaskTest, AVirtualClockWaitsForAnAnswerFromAnotherThread) {
    const Promise<int> answer;
    int result = 0;
    StartTask(app->lifetime, Keep(answer, result));
    // The ticket is taken on the main thread, before the frames run, so they cannot get ahead of
    // the worker. The first answer counts and the second is ignored.
    const std::jthread worker([answer, ticket = app->externalWork.Begin()]() mutable {
        answer(1);
        answer(2);
        ticket.reset();
    });

    RunFrames();

    EXPECT_EQ(result, 1);
}

TEST_F(TaskTest, WhenAllRunsItsTasksSideBySide) {
    std::vector<Task<>> tasks;
    int slow = 0, quick = 0;
    tasks.push_back(Keep(AnswerAfter(1, 1), slow));
    tasks.push_back(Keep(AnswerAfter(0.5f, 2), quick));
    const TaskHandle all = StartTask(app->lifetime, WhenAll(std::move(tasks)));

    RunFor(0.5f);
    EXPECT_EQ(quick, 2);
    // The quick task is done, yet the whole waits for the slow one. It ends after 1 second, not
    // 1.5, as the two overlap.
    EXPECT_TRUE(all.IsRunning());
    RunFor(0.5f);
    EXPECT_FALSE(all.IsRunning());
}

}  // namespace
}  // namespace quorvex::test
