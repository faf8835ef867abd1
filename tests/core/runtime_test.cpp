/*
 * Drives singletons, the thread dispatcher and the coroutine helpers frame by frame, and checks
 * what survives a scene change, an exception or a restart. Callbacks append to one shared list of
 * notes, so comparing that list shows both which callbacks ran and in what order. Work is queued
 * or started first and frames are run afterwards; expectations between those steps pin down when
 * an effect appears.
 */
#include <stdexcept>
#include <thread>

#include "core/runtime/coroutine_manager.h"
#include "core/runtime/thread_dispatcher.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

struct Lonely : SingletonBehaviour<Lonely> {
    explicit Lonely(SingletonOptions settings = {}) : SingletonBehaviour(settings) {}
    void OnInstanceCreate() override { ready = true; }
    bool ready = false;
};

class RuntimeTest : public test::AppTest {
protected:
    RuntimeTest() {
        app->scenes.Register("Empty", [](Node&) {});
    }

    // The two frames let the load take effect before the active scene is read, so the returned
    // node belongs to the new scene.
    Node& LoadFreshScene() {
        app->scenes.Load("Empty", LoadMode::Single);
        RunFrames(2);
        return app->scenes.ActiveScene();
    }
    // Ties the routine to the app's lifetime rather than to a scene or node.
    void Start(Task<> routine) { StartTask(app->lifetime, std::move(routine)); }
    // The callable holds its own copy of the text, so it can run frames after the caller's string
    // has gone.
    auto Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    std::vector<std::string> notes;
};

TEST_F(RuntimeTest, TheFirstSingletonStaysEvenWhenInactive) {
    Node& hidden = NewNode();
    hidden.SetActive(false);
    auto& first = hidden.Add<Lonely>();
    // Handles rather than references, because some of these objects are destroyed below and a
    // handle can still be tested afterwards.
    const Handle<Node> shared = NewNode(), own = NewNode();
    const Handle<Lonely> second = shared->Add<Lonely>();
    own->Add<Lonely>(kLongLivedManager);
    EXPECT_FALSE(second->ready);
    RunFrames();

    EXPECT_EQ(Lonely::Instance().Get(), &first);
    // The duplicate component goes in both cases. With the default options its node stays, while
    // with kLongLivedManager the node goes too.
    EXPECT_TRUE(shared && !second && !own);
    EXPECT_TRUE(Logged("There are more than one singleton object! : Lonely. Destroyed!"));
}

TEST_F(RuntimeTest, ASingletonGoesWithItsSceneUnlessKept) {
    LoadFreshScene().AddChild("Passing").Add<Lonely>();
    Node& next = LoadFreshScene();
    EXPECT_FALSE(Lonely::Instance());
    EXPECT_TRUE(Logged("The singleton object could not found! : Lonely"));

    next.AddChild("Kept").Add<Lonely>(kLongLivedManager);
    LoadFreshScene();
    EXPECT_TRUE(Lonely::Instance()->ready);
}

TEST_F(RuntimeTest, WorkFromAnotherThreadRunsInOrderWhileItsOwnerLives) {
    ThreadDispatcher::Init();
    std::optional<Object> shortLived(std::in_place);
    const auto record = [this](const std::string& note) { notes.push_back(note + App().version); };
    const auto heard = ThreadDispatcher::OnMainThread(app->lifetime, record);
    const auto unheard = ThreadDispatcher::OnMainThread(*shortLived, record);
    // The thread is joined within this statement, so all three calls have been queued before the
    // owner of "b" is reset. That owner was alive at the call and dead at the drain, and the drain
    // is what counts.
    std::jthread([&] {
        heard(std::string("a"));
        unheard(std::string("b"));
        heard(std::string("c"));
    }).join();
    shortLived.reset();
    EXPECT_TRUE(notes.empty());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("a1.2.3", "c1.2.3"));

    Restart();
    ThreadDispatcher::Init();
    // This callable is still bound to the lifetime of the app before the restart, so the new app
    // must drop the call and the count stays at 2.
    heard(std::string("too late"));
    RunFrames();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(RuntimeTest, AFailingActionHoldsTheRestBackForOneFrame) {
    ThreadDispatcher::Init();
    ThreadDispatcher::AddAction([] { throw std::runtime_error("broken"); });
    // The exception ends the first frame's drain, leaving this action queued. In the second frame
    // it runs, and the action it adds runs within the same drain, hence one note after two frames.
    ThreadDispatcher::AddAction([this] { ThreadDispatcher::AddAction(Note("added while draining")); });
    expectedFaults = 1;
    RunFrames();
    EXPECT_TRUE(notes.empty());
    RunFrames();
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(RuntimeTest, OnlyRealTimeDelaysPassWhileGameTimeStands) {
    app->clock.timeScale = 0;
    Component& host = *CoroutineManager::Instance();
    Start(CoroutineManager::RunDelayedCoroutine(1, Note("real"), {}, TimeHelper::UnscaledDeltaTimeFunc));
    Start(CoroutineManager::RunDelayedCoroutine(1, Note("game")));
    WaitAndDoUtil::WaitAndDo(host, 1, Note("game"));
    WaitAndDoUtil::WaitAndDoRealtime(host, 1, Note("real"));
    // Stops short of the delay of 1; the next 0.2 reaches 1.1 and passes it. The two game-time
    // delays see no time at all.
    RunFor(0.9f);
    EXPECT_TRUE(notes.empty());
    RunFor(0.2f);
    EXPECT_THAT(notes, ElementsAre("real", "real"));
}

TEST_F(RuntimeTest, WhichRoutinesCompleteWhenInterrupted) {
    const auto stop = [] { return true; };
    Start(CoroutineManager::RunDelayedCoroutine(9, Note("delayed"), stop));
    Start(CoroutineManager::LerpCoroutine([&](float) { notes.emplace_back("progress"); }, Note("lerp"), stop, {}, 9));
    Start(CoroutineManager::RunInEveryUpdateForAWhileCoroutine(9, {}, Note("for a while"), stop));
    Start(CoroutineManager::RunPeriodicallyForAWhileCoroutine(9, 1, {}, 0, Note("periodic"), stop));
    Start(CoroutineManager::RunForeverInEveryUpdateCoroutine({}, Note("forever"), stop));
    // Before any frame has run, the interrupted lerp and forever routines have already called
    // their completion. The delayed one follows with the next frames, and the other two stay
    // silent.
    EXPECT_THAT(notes, ElementsAre("lerp", "forever"));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("lerp", "forever", "delayed"));
}

TEST_F(RuntimeTest, LerpEndsOnExactlyOne) {
    std::vector<float> progress;
    const auto record = [&](float value) { progress.push_back(value); };
    Start(CoroutineManager::LerpCoroutine(record, {}, {}, nullptr, 0));
    Start(CoroutineManager::LerpCoroutine(
        record, {}, {}, [] { return 0.75f; }, 2));
    RunFrames(9);
    // The routine of zero length reports just 1. The other advances 0.75 of 2 per step: 0, 0.375,
    // 0.75, and then 1.125, which is cut to 1.
    EXPECT_THAT(progress, ElementsAre(1, 0, 0.375f, 0.75f, 1));
}

TEST_F(RuntimeTest, APeriodicRoutineKeepsItsBeat) {
    std::vector<float> times;
    const auto stamp = [&] { times.push_back(static_cast<float>(app->clock.GameTime())); };
    // One callback serves as both beat and completion, so the four stamps cover both. They start
    // after the delay of 0.5 and end at 0.5 + 3; the rest of the 6 seconds would expose a stray
    // beat.
    Start(CoroutineManager::RunPeriodicallyForAWhileCoroutine(3, 1, stamp, 0.5f, stamp));
    RunFor(6);
    EXPECT_THAT(times, testing::Pointwise(FloatNear(0.1f), {0.5f, 1.5f, 2.5f, 3.5f}));
}

TEST_F(RuntimeTest, OwnerlessRoutinesEndWithTheirScene) {
    for (const char* note : {"unloaded", "kept"}) {
        LoadFreshScene();
        CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedInFramesCoroutine(Note(note), 5));
    }
    // With the two frames of the second load, the first routine would have had seven frames, more
    // than its five, had its scene not taken it along.
    RunFrames(5);
    EXPECT_THAT(notes, ElementsAre("kept"));
}

}  // namespace
}  // namespace quorvex::core
