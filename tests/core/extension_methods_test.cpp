/*
 * Checks the small helpers for numbers, colours, random picks, events, tweens and scroll views at
 * the inputs where they are easiest to get wrong. The tests are independent of each other, and
 * those that need nodes or time use the app of the shared fixture.
 */
#include "core/extensions/extension_methods.h"

#include "core/extensions/co_task_helper.h"
#include "core/extensions/scroll_rect_extensions.h"
#include "support/app_test.h"

namespace quorvex::core::ExtensionMethods {
namespace {

using ExtensionMethodsTest = test::AppTest;

TEST_F(ExtensionMethodsTest, NumbersAtTheirEdges) {
    // Amounts stay in full below a million, then count thousands, and from a billion on millions.
    // The remainder is cut, not rounded: 999,999,999 gives 999999K.
    const std::pair<std::int64_t, const char*> amounts[] = {
        {-5, "-5"}, {999'999, "999999"}, {1'000'000, "1000K"}, {999'999'999, "999999K"}, {1'000'000'000, "1000M"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(KiloFormat(amount), text);

    // `Map` runs on past its range, and `MapInverse` flips the direction: 2 of 10 lands at 80 of
    // 100.
    EXPECT_FLOAT_EQ(Map(15, 0, 10, 0, 1), 1.5f);
    EXPECT_FLOAT_EQ(MapClamped(15, 0, 10, 0, 1), 1);
    EXPECT_FLOAT_EQ(MapInverse(2, 0, 10, 0, 100), 80);
    EXPECT_EQ(ClampAngle0360(-30), 330);
    // Full turns come back as 360, not 0.
    EXPECT_EQ(ClampAngle0360(720), 360);
    EXPECT_EQ(ClampAngle_180(270), -90);
    EXPECT_EQ(HexadecimalToColor("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(HexadecimalToColor("nope"), Color{});
}

TEST_F(ExtensionMethodsTest, RandomReachesEveryElementAndRefusesNone) {
    const std::set<int> source{2, 4, 8};
    std::set<int> drawn;
    // With even draws, the chance that 50 of them miss one of the three numbers is about five in a
    // billion.
    for (int i = 0; i < 50; ++i) drawn.insert(Random(source));
    EXPECT_EQ(drawn, source);
    EXPECT_THROW(Random(std::vector<int>{}), std::out_of_range);
}

TEST_F(ExtensionMethodsTest, AOneShotListenerRunsOnceEvenWhenItRaisesItsOwnEvent) {
    Event<int> event;
    int sum = 0;
    AddListenerOnce(event, app->lifetime, [&](int value) {
        // The listener has to be gone before it is called, or the nested raise would run it again
        // without end. Only the first 1 is added.
        sum += value;
        event.Raise(10);
    });
    event.Raise(1);
    event.Raise(100);
    EXPECT_EQ(sum, 1);
}

TEST_F(ExtensionMethodsTest, APathIsWalkedAtAnEvenPaceToItsLastPoint) {
    Node& straight = NewNode();
    Node& curved = NewNode();
    DOAnchorPosPath(straight, {{100, 0}, {100, 300}}, 1).SetEase(Ease::Linear);
    DOAnchorPosPath(curved, {{100, 0}, {100, 300}}, 1, PathType::CatmullRom);
    RunFor(0.5f);
    // The path is 100 + 300 = 400 long, so half the time covers 200: the first leg and 100 of the
    // second. The tolerance leaves room for whole frames.
    EXPECT_LT(glm::distance(straight.position, Vec2(100, 100)), 10);
    RunFor(1);
    EXPECT_EQ(curved.position, Vec2(100, 300));
}

TEST_F(ExtensionMethodsTest, SnappingCentresAChildThatHasNotBeenLaidOutYet) {
    Node& window = NewNode().Sized({300, 100});
    Node& content = window.AddChild("Content");
    content.Add<Stack>({.axis = Axis::Horizontal, .fit = true});
    auto& view = window.Add<ScrollView>({.content = content, .axis = Axis::Horizontal});
    for (int i = 0; i < 10; ++i) content.AddChild("Cell").Sized({100, 100});
    const Node& cell = *content.Children()[5];

    // Cell 5 spans 500 to 600, so its centre is at 550 and the window's at 150: the content moves
    // by -400. That is within the 700 it can scroll.
    EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, cell), Vec2(-400, 0));
    ScrollRectExtensions::SnapPositionToBringChildIntoView(view, cell);
    EXPECT_FLOAT_EQ(cell.WorldPosition().x, window.WorldPosition().x);
}

}  // namespace
}  // namespace quorvex::core::ExtensionMethods
