/*
 * Exercises the smaller widgets with simulated pointers, clocks and screen sizes, comparing what
 * they show with exact values. The animated ones are driven by posting input or changing state and
 * then running long enough for the animation to settle. Several scenarios repeat or undo a step,
 * since returning to the initial state is part of what the widgets promise.
 */
#include "core/ui/button_warning_icon.h"
#include "core/ui/common_timer.h"
#include "core/ui/debug_log_panel.h"
#include "core/ui/tarvel_button.h"
#include "core/ui/top_banner.h"
#include "core/ui/top_layer_notch_adjust.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using Widgets = test::AppTest;
using Phase = PointerEvent::Phase;

TEST_F(Widgets, AButtonScalesUnderTheFingerAndReturnsWithoutShifting) {
    using enum TarvelButton::AnimType;
    for (const auto& [type, pressed] :
         {std::pair{Shrink, Vec2{0.85f}}, {Expand, Vec2{1.15f}}, {Squeeze_Shake, Vec2{1.15f, 0.75f}}}) {
        // A pivot in the corner rather than the centre, so that any shift made while scaling would
        // show in the rectangle if it were not undone.
        Node& node = NewNode().Sized({200, 100}).Pivoted(anchor::kTopLeft);
        const Rect rest = node.WorldRect();
        int clicks = 0;
        node.Add<TarvelButton>({.animType = type}).onClick.Subscribe(node, [&] { ++clicks; });
        PostPointer(Phase::Down, rest.Center());
        RunFor(0.15f);
        EXPECT_EQ(node.scale, pressed);
        PostPointer(Phase::Up, rest.Center());
        RunFor(0.35f);
        EXPECT_EQ(node.WorldRect(), rest);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Widgets, ADisabledButtonTintsItsGraphicsAndLeavesTheirColours) {
    Node& node = NewNode().Sized({200, 100});
    const Color red = Color::Hex(0xFF0000);
    auto& face = node.Add<Image>(red);
    auto& label = node.AddChild("label").Add<Label>();
    auto& badge = node.AddChild("badge").Add<Image>();
    auto& button = node.Add<TarvelButton>({.targetGraphic = face, .excludeOnColorAnimation = {badge}});
    button.SetInteractable(false);
    RunFor(0.2f);
    // The label is tinted through its parent's button, while the badge is excluded and keeps the
    // neutral tint.
    EXPECT_EQ(label.tint, button.settings.colors.disabled);
    EXPECT_EQ(badge.tint, Color{});
    button.SetInteractable(true);
    RunFor(0.2f);
    // The button works on the tint and leaves the colour alone, so their product is the original
    // red again.
    EXPECT_EQ(face.color * face.tint, red);

    button.SetInteractable(false);
    // The pointer comes to rest on the button while it is disabled. Once enabled, the button must
    // return to the neutral tint although the pointer is still there.
    PostPointer(Phase::Move, Vec2{0});
    RunFor(0.2f);
    button.SetInteractable(true);
    RunFor(0.2f);
    EXPECT_EQ(label.tint, Color{}) << "under a resting mouse";
}

TEST(TimeText, StartsAtTheLargestPartThatIsShown) {
    // 3725 is 3600 + 2 * 60 + 5. Below, 90000 is 86400 + 3600, one day and one hour; without days
    // the hour stays 01 and does not become 25.
    EXPECT_EQ(FormatTime(3725, {}), "01:02:05");
    EXPECT_EQ(FormatTime(3725, {.onlyTwoSegments = true}), "01:02");
    EXPECT_EQ(FormatTime(90000, {}), "01:01:00:00");
    EXPECT_EQ(FormatTime(90000, {.showDays = false}), "01:00:00");
    EXPECT_EQ(FormatTime(65, {.onlyTwoSegments = true}), "01:05");
    EXPECT_EQ(FormatTime(9, {}), "09");
}

TEST_F(Widgets, ATimerCatchesUpOnceForEachPeriodEvenWhileTheGameStandsStill) {
    auto& text = NewNode().Add<Label>();
    auto& looping = NewNode().Add<CommonTimer>({.timerText = text});
    auto& single = NewNode().Add<CommonTimer>({});
    int periods = 0, endings = 0;
    looping.StartTimer(
        10, [&] { ++periods; }, true, 1800);
    single.StartTimer(10, [&] { ++endings; });
    app->clock.timeScale = 0;
    // One frame of 3615.5 seconds. The looping timer ends at 10, 1810 and 3610, which is three
    // times, and is then 5.5 into its next 1800. The remaining 1794.5 is shown rounded up, as 1795
    // or 29:55.
    app->RunFrame(10 + 2 * 1800 + 5.5);
    EXPECT_EQ(periods, 3);
    EXPECT_EQ(text.Text(), "29:55");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(single.CurrentTimerInSeconds(), 0);

    looping.StopTimer();
    // Starting with -1 neither resets the stopped timer nor sets it going: a minute later it still
    // reads 1795.
    looping.StartTimer(-1);
    app->RunFrame(60);
    EXPECT_EQ(looping.CurrentTimerInSeconds(), 1795);
}

TEST_F(Widgets, AWarningIconWigglesItsBadgeAloneAndStandsItUprightWhenStopped) {
    Node& button = NewNode();
    Node& badge = button.AddChild("badge");
    auto& icon = button.Add<ButtonWarningIcon>({.warningImage = badge.Add<Image>()});
    icon.Activate(true);
    // A moment in the middle of a wiggle, when the badge is tilted.
    RunFor(2.58f);
    EXPECT_NE(badge.rotation, 0);
    EXPECT_EQ(button.rotation, 0);
    icon.Activate(false);
    RunFor(3);
    EXPECT_EQ(badge.rotation, 0);
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(Widgets, TheDebugPanelKeepsTheLastCharactersAndOnlyLogsWhileHidden) {
    auto& output = NewNode().Add<Label>();
    auto& panel = NewNode().Add<DebugLogPanel>({.outputField = output, .maxOutputLength = 10});
    DebugLogPanel::DebugOutput("ÇĞŞ");
    panel.SetActive(false);
    DebugLogPanel::DebugOutput("unseen");
    // The limit counts characters, not bytes: the closing tag takes 8 of the 10, leaving room for
    // two letters that need two bytes each in UTF-8. The text sent while hidden goes to the log
    // alone.
    EXPECT_EQ(output.Text(), "ĞŞ</color>");
    EXPECT_TRUE(Logged("Quorvex DebugLogPanel ==> unseen"));
}

TEST_F(Widgets, ATopLayerStaysBelowTheCutOutAndTheBannerAtAnyWindowSize) {
    app->screen = Screen({540, 960}, 20);
    Node& layer = NewNode().Sized({100, 100}).Pivoted(anchor::kTop).At(anchor::kTop);
    layer.Add<TopLayerNotchAdjust>({});
    const auto distanceFromTop = [&] { return app->screen.Stage().max.y - layer.WorldRect().max.y; };
    // The cut-out of 20 pixels measures 40 on the stage while the window is 540 wide, and 20 once
    // it is 1080 wide.
    EXPECT_FLOAT_EQ(distanceFromTop(), 40);
    TopBanner::SetOn(true);
    // Switching on twice must add the banner's 185 once, and a single switch off must remove it.
    TopBanner::SetOn(true);
    EXPECT_FLOAT_EQ(distanceFromTop(), 40 + 185);
    app->screen.Resize({1080, 2400});
    EXPECT_FLOAT_EQ(distanceFromTop(), 20 + 185);
    TopBanner::SetOn(false);
    EXPECT_FLOAT_EQ(distanceFromTop(), 20);
}

}  // namespace
}  // namespace quorvex::core
