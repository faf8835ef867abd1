/*
 * Checks that an event withstands whatever its listeners do while it is being raised: changing the
 * list, raising again, destroying the owner or the event itself, and throwing. Listeners leave
 * traces in local variables, whose order or size reveals who was called.
 */
#include "support/app_test.h"

namespace quorvex::test {
namespace {

using EventTest = AppTest;

TEST_F(EventTest, AListenerMayChangeTheListOrRaiseItAgain) {
    Object owner, leaver;
    Event<int> event;
    std::string heard;
    event.Subscribe(owner, [&](int depth) {
        heard += fmt::format("a{}", depth);
        if (depth > 0) return;
        event.Unsubscribe(leaver);
        event.Subscribe(owner, [&] { heard += "n"; });
        event.Raise(1);
    });
    event.Subscribe(leaver, [&] { heard += "x"; });
    event.Subscribe(owner, [&](int depth) { heard += fmt::format("b{}", depth); });

    event.Raise(0);

    // The inner raise runs in full, a1 b1 n, before the outer one goes on with b0. The new
    // listener is heard by the inner raise but not by the outer one, which had begun before it was
    // added.
    EXPECT_EQ(heard, "a0a1b1nb0");
}

TEST_F(EventTest, AListenerMayDestroyItsOwnerAndTheEvent) {
    auto owner = std::make_unique<Object>();
    auto event = std::make_unique<Event<>>();
    const Handle<Object> handle = *owner;
    std::string seen;
    // A string of 100 characters lives on the heap, so reading it after both resets shows that the
    // running listener is kept alive until it returns.
    event->Subscribe(*owner, [&, captured = std::string(100, 'x')] {
        owner.reset();
        event.reset();
        seen = captured;
    });
    event->Subscribe(*owner, [] { FAIL() << "Its owner is dead"; });
    EXPECT_EQ(app->Live().listeners, 2u);

    event->Raise();

    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(app->Live().listeners, 0u);
    EXPECT_THROW(*handle, std::logic_error);
}

TEST_F(EventTest, AFailingListenerEndsOnlyItself) {
    Object owner;
    Event<> event;
    bool reached = false;
    event.Subscribe(owner, [] { throw std::runtime_error("boom"); });
    event.Subscribe(owner, [&] { reached = true; });

    event.Raise();

    EXPECT_TRUE(reached);
    EXPECT_TRUE(Logged("boom"));
    expectedFaults = 1;
}

}  // namespace
}  // namespace quorvex::test
