/*
 * Plays interface elements through taps and elapsed time, and checks where they come to rest. Each
 * scenario is repeated, so that an offset or a counter left over from one run shows up in the
 * next.
 */
#include "core/ui/elements/close_tab_button.h"
#include "core/ui/elements/popup_base.h"
#include "core/ui/elements/switch_toggle_base.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using Elements = test::AppTest;

// Counts the two hooks, which lets a test tell one closing from two.
class CountingPopup final : public PopupBase {
public:
    using PopupBase::PopupBase;

    int opened = 0, closed = 0;

private:
    void OnFadeInAndOpened() override { ++opened; }
    void OnFadeOutAndClosed() override { ++closed; }
};

TEST_F(Elements, APopupSlidesToTheSamePlaceEachTimeAndClosesOnceForTwoTaps) {
    Node& tab = NewNode();
    Node& window = tab.AddChild("window").Sized({200, 200});
    window.Add<Button>();
    window.Add<CloseTabButton>();
    auto& popup = tab.Add<CountingPopup>({.popup = window});

    // The second round catches a popup that takes its resting place from wherever the last
    // animation left it.
    for (const int round : {1, 2}) {
        popup.Open();
        EXPECT_EQ(window.position.y, 150);
        EXPECT_EQ(tab.Get<CanvasGroup>()->alpha, 0);
        RunFor(0.45f);
        EXPECT_EQ(window.position.y, 0);
        EXPECT_EQ(popup.opened, round);

        TapAt({0, 0});
        // The second tap lands while the popup is still closing, and must not make it close twice.
        TapAt({0, 0});
        EXPECT_TRUE(popup.IsActive());
        RunFor(0.5f);
        EXPECT_FALSE(tab.IsActive());
        EXPECT_EQ(popup.closed, round);
    }
}

TEST_F(Elements, ASwitchMirrorsItsKnob) {
    Node& node = NewNode().Sized({200, 100});
    Node& knob = node.AddChild("knob").At(anchor::kCenter, {-40, 0});
    const Sprite on, off;
    auto& track = node.Add<Image>();
    node.Add<Toggle>();
    node.Add<SwitchToggleBase>({.handle = knob, .backgroundImage = track, .onBackground = &on, .offBackground = &off});
    for (const bool isOn : {true, false}) {
        TapAt({0, 0});
        RunFor(0.15f);
        // The knob starts at -40, and each tap mirrors it to the other side of the centre.
        EXPECT_EQ(knob.position.x, isOn ? 40 : -40);
        EXPECT_EQ(track.sprite, isOn ? &on : &off);
    }
}

}  // namespace
}  // namespace quorvex::core
