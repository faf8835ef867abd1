/*
 * Checks who answers a back press. The fixture notes in `heard` the name of the panel whose
 * `onBack` fired, or "nobody" when the manager reports the press as unhandled. Each test opens
 * panels, sends Back keys through the app's input after a chosen wait, and compares the list,
 * whose order is the order of delivery.
 */
#include "core/back_press/back_press_manager.h"
#include "core/back_press/back_press_manipulator.h"
#include "core/back_press/back_pressable_object.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using testing::ElementsAre;

class BackPressTest : public test::AppTest {
protected:
    BackPressTest() {
        NewNode().Add<BackPressManager>();
        BackPressManager::OnBackPressUnhandled().Subscribe(app->lifetime, [this] { heard.emplace_back("nobody"); });
    }

    Node& OpenPanel(const std::string& name) {
        Node& panel = NewNode(name);
        auto& pressable = panel.Add<BackPressableObject>({.closeButton = panel.Add<Button>()});
        pressable.onBack.Subscribe(panel, [this, name] { heard.push_back(name); });
        return panel;
    }
    void PressBack(float afterSeconds = 0.5f) {
        RunFor(afterSeconds);
        app->input.Post(KeyEvent{Key::Back});
        RunFrames();
    }
    static bool Blocked() { return BackPressManager::Instance()->IsBackPressBlocked(); }

    std::vector<std::string> heard;
};

TEST_F(BackPressTest, ClosesTheTopPanelAndOnlyThatStartsTheCooldown) {
    Node& lower = OpenPanel("lower");
    OpenPanel("upper");
    // Hiding and showing the lower panel again must not lift it above the one opened after it.
    lower.SetActive(false);
    lower.SetActive(true);

    PressBack();
    // This press falls inside the cooldown of the first and is dropped with a log line. The next
    // one, 0.1 s later, gets through, so a dropped press does not restart the wait. The last
    // follows an unhandled press at once, and that starts no cooldown.
    PressBack(0.2f);
    EXPECT_THAT(heard, ElementsAre("upper"));
    EXPECT_TRUE(Logged("HasBackPressCooldown"));
    PressBack(0.1f);
    PressBack();
    PressBack(0);
    EXPECT_THAT(heard, ElementsAre("upper", "lower", "nobody", "nobody"));
}

TEST_F(BackPressTest, PanelsThatAreGoneSwallowNoPress) {
    const Node& tapped = OpenPanel("tapped");
    RunFrames();
    tapped.Get<Button>()->Press();
    OpenPanel("hidden").SetActive(false);
    OpenPanel("destroyed below").Destroy();
    OpenPanel("destroyed on top").Destroy();
    PressBack();
    EXPECT_THAT(heard, ElementsAre("nobody"));
}

TEST_F(BackPressTest, BlocksAddUpUntilASuperManipulatorLetsGo) {
    OpenPanel("panel");
    auto& plain = NewNode().Add<BackPressManipulator>();
    plain.SetActive(false);
    EXPECT_FALSE(Blocked());

    plain.SetActive(true);
    // Registered a second time, the manipulator now holds two blocks, and the one disable below
    // releases only one.
    BackPressManager::Instance()->AddManipulator(plain);
    plain.SetActive(false);
    PressBack();
    EXPECT_TRUE(heard.empty());

    // Letting go of a super manipulator clears the blocks of the others too.
    NewNode().Add<BackPressManipulator>({.isSuperManipulator = true}).SetActive(false);
    PressBack();
    EXPECT_THAT(heard, ElementsAre("panel"));

    NewNode().Add<BackPressManipulator>({.allowBackPressOnDisable = false}).SetActive(false);
    EXPECT_TRUE(Blocked());
}

}  // namespace
}  // namespace quorvex::core
