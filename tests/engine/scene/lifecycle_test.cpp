/*
 * Checks the order of component hooks, scene loading, deferred destruction and what ends together
 * with its owner. Recorder components append each hook to one string in the fixture, and Take
 * returns that string and empties it, so every expectation covers only what happened since the
 * last Take. Scenes are registered as builder functions, and frames run only when a test asks for
 * them.
 */
#include "support/app_test.h"

namespace quorvex::test {
namespace {

// Holds a reference to the fixture's string, which must outlive the component because OnDisable
// and OnDestroy still write to it.
class Recorder final : public Component {
public:
    Recorder(std::string& sharedRecord, char letter) : record(sharedRecord), id(letter) {}

private:
    void Note(std::string_view hook) { record += fmt::format("{}.{} ", id, hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::string& record;
    char id;
};

class LifecycleTest : public AppTest {
protected:
    // Derived members die before the base destructor runs, so the app has to stop here, while the
    // record that the last hooks write to still exists.
    ~LifecycleTest() override { Stop(); }

    void Register(const char* name, char id) {
        app->scenes.Register(name, [this, id](Node& root) { root.AddChild("Thing").Add<Recorder>(record, id); });
    }
    std::string Take() { return std::exchange(record, {}); }

    std::string record;
};

TEST_F(LifecycleTest, HooksRunInThePromisedOrder) {
    Handle<Node> sleeper;
    app->scenes.Register("Scene", [&](Node& root) {
        root.Add<Recorder>(record, 'a');
        sleeper = root.AddChild("Sleeper");
        // Deactivated before its Recorder is added, so not even OnCreate runs until the node is
        // first activated.
        sleeper->SetActive(false);
        sleeper->Add<Recorder>(record, 's');
        root.AddChild("Child").Add<Recorder>(record, 'b');
    });
    app->scenes.Load("Scene", LoadMode::Single);
    EXPECT_EQ(Take(), "");

    RunFrames();
    EXPECT_EQ(Take(), "a.create a.enable b.create b.enable a.start b.start a.update b.update ");

    // Activation runs create and enable at once, but Destroy waits for the frame. The handle stays
    // valid until then, and the node gets neither start nor update.
    sleeper->SetActive(true);
    sleeper->Destroy();
    EXPECT_EQ(Take(), "s.create s.enable ");
    EXPECT_TRUE(sleeper);
    RunFrames();
    EXPECT_EQ(Take(), "a.update b.update s.disable s.destroy ");
    EXPECT_FALSE(sleeper);

    app->SetPaused(true);
    // Stopping goes through all components once per hook: everyone quits, then everyone is
    // disabled, then everyone is destroyed.
    Stop();
    EXPECT_EQ(Take(), "a.pause b.pause a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST_F(LifecycleTest, AHeldSceneWaitsAndASingleOneReplacesAllButWhatIsKept) {
    Register("Menu", 'm');
    Register("Level", 'l');
    Register("Other", 'o');
    app->scenes.Load("Menu", LoadMode::Single);
    const SceneOperation level = app->scenes.Load("Level", LoadMode::Additive);
    // Holds the loaded scene back: a second later it is still not done. Once allowed, Completed
    // fires after the enable hooks and before the start hooks.
    level.AllowActivation(false);
    level.Completed().Subscribe(app->lifetime, [&] { record += "completed "; });
    RunFor(1);
    EXPECT_FALSE(level.IsDone());
    Take();

    level.AllowActivation(true);
    RunFrames();
    EXPECT_EQ(Take(), "l.create l.enable completed l.start m.update l.update ");

    // The kept node leaves with neither disable nor destroy when the single load drops its scene,
    // so m goes on updating.
    app->scenes.FindScene("Menu")->Find("Thing")->KeepAcrossScenes();
    app->scenes.Load("Other", LoadMode::Single);
    RunFrames();
    EXPECT_EQ(Take(), "l.disable l.destroy o.create o.enable o.start m.update o.update ");
    EXPECT_EQ(app->scenes.ActiveScene().name, "Other");
}

TEST_F(LifecycleTest, ANodeMovedOutOfADoomedParentLivesOnWithAllButWhatWasDestroyedOnItsOwn) {
    const Handle<Node> parent = NewNode("Parent");
    const Handle<Node> child = parent->AddChild("Child");
    child->Add<Recorder>(record, 'k');
    Recorder& dropped = child->Add<Recorder>(record, 'd');
    RunFrames();
    Take();

    dropped.Destroy();
    parent->Destroy();
    // Both Destroy calls are still pending here. Moving the child out before the frame runs saves
    // it from its parent's end, but not the component that was destroyed by itself.
    child->SetParent(NewNode("Home"));
    RunFrames();

    EXPECT_FALSE(parent);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->Components().size(), 1u);
    EXPECT_EQ(Take(), "k.update d.disable d.destroy ");
    RunFrames();
    EXPECT_EQ(Take(), "k.update ");
}

/// Has one of everything in flight, all of which write to it.
class Busy final : public Component {
public:
    explicit Busy(Event<>& event) {
        event.Subscribe(*this, [this] { ++touches; });
    }

private:
    void OnCreate() override {
        tween::Value(*this, 0, 1, 10, [this](float) { ++touches; });
        tween::Move(GetNode(), {100, 100}, 10);
        StartTask(Outer());
    }
    Task<> Outer() { co_await Inner(); }
    Task<> Inner() {
        // A shared_ptr calls its deleter even for a null pointer, so this writes to the component
        // when the coroutine frame is destroyed. The component's memory must still be there at
        // that moment.
        const std::shared_ptr<void> touchOnUnwind(nullptr, [this](void*) { ++touches; });
        for (;; ++touches) co_await NextFrame();
    }

    int touches = 0;
};

TEST_F(LifecycleTest, EverythingInFlightEndsWithItsOwner) {
    const LiveCounts before = app->Live();
    Event<> event;
    Node& parent = NewNode();
    const Handle<Busy> busy = parent.AddChild("Child").Add<Busy>(event);
    RunFor(1);
    // The two nodes are parent and child, and the 2 stands for the tweens started in OnCreate.
    EXPECT_EQ(app->Live(), (LiveCounts{before.nodes + 2, 1, 2, 1}));

    tween::Call(app->lifetime, 0.1f, [&] { parent.Destroy(); });
    RunFor(1);
    // The event outlives its subscriber; a subscription left behind would write to a destroyed
    // component here.
    event.Raise();

    EXPECT_FALSE(busy);
    EXPECT_EQ(app->Live(), before);
}

TEST_F(LifecycleTest, SlotsStartAfreshWithEachRunWhilePreferencesStay) {
    struct Counter {
        int value = 0;
    };
    // Both stores get a 7, and only the preference still has it after the restart.
    Slot<Counter>().value = 7;
    app->preferences.SetInt("kept", 7);
    Restart();
    EXPECT_EQ(Slot<Counter>().value, 0);
    EXPECT_EQ(app->preferences.GetInt("kept"), 7);
}

}  // namespace
}  // namespace quorvex::test
