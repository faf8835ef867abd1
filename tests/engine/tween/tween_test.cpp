/*
 * Checks easing curves, single tweens and sequences against positions worked out by hand. The
 * tests start tweens on nodes, advance the app's time with RunFor and compare the node's fields.
 * Tweens without an explicit ease follow OutQuad here, 1 - (1 - t)², which gives 0.75 at half
 * time.
 */
#include "support/app_test.h"

namespace quorvex::test {
namespace {

using TweenTest = AppTest;

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.75f, 0.85355f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, ItStartsFromTheValueAfterItsDelayAndGoesOnWhileInactive) {
    Node& node = NewNode();
    int completions = 0;
    tween::MoveX(node, 300, 1).SetDelay(0.5f).OnComplete(node, [&] { ++completions; });
    node.SetActive(false);
    RunFor(0.25f);
    // Moved during the delay, so the tween starts from 100. After one second it is half done: 100
    // + 200 * 0.75 = 250.
    node.position.x = 100;

    RunFor(0.75f);
    EXPECT_NEAR(node.position.x, 250, 0.01);
    RunFor(0.5f);
    EXPECT_EQ(node.position.x, 300);
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingResumesTheWaiterWithoutCompleting) {
    Node& node = NewNode();
    const Tween tween = tween::MoveX(node, 100, 10).OnComplete(node, [] { FAIL() << "It was killed"; });
    // The tween is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the temporary lambda, which is gone after this statement.
    const TaskHandle waiter = StartTask(node, [](Tween awaited) -> Task<> { co_await awaited; }(tween));
    RunFor(1);

    KillTweens(node);
    RunFrames();

    EXPECT_FALSE(waiter.IsRunning());
    // The node stays where the kill found it: a tenth of the way in time gives 100 * (1 - 0.81) =
    // 19.
    EXPECT_NEAR(node.position.x, 19, 0.01);
}

TEST_F(TweenTest, ASequencePlaysInOrderLoopsAndOutlivesOneOfItsTargets) {
    Node &node = NewNode(), &doomed = NewNode();
    int calls = 0;
    // One loop lasts three seconds: move and scale together, the callback at 1, a pause until 2,
    // then the second move. At 2.5 x is halfway from 100 to 300; at 3.5 the second loop is halfway
    // from 0 to 100.
    Sequence(node)
        .Append(tween::MoveX(node, 100, 1).SetEase(Ease::Linear))
        .Join(tween::Scale(doomed, 2, 1))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(1)
        .Append(tween::MoveX(node, 300, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    RunFor(0.5f);
    doomed.Destroy();

    RunFor(2);
    EXPECT_NEAR(node.position.x, 200, 0.01);
    EXPECT_EQ(calls, 1);
    RunFor(1);
    EXPECT_NEAR(node.position.x, 50, 0.01);
    RunFor(2.5f);
    EXPECT_EQ(node.position.x, 300);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(app->Live().tweens, 0u);
}

TEST_F(TweenTest, EachLoopOfASequenceStartsFromWhereTheFirstBegan) {
    Node& node = NewNode();
    Sequence(node)
        .Append(tween::MoveX(node, 100, 1))
        .Append(tween::Scale(node, 3, 1).SetEase(Ease::Linear))
        .Append(tween::MoveX(node, 200, 1))
        .SetLoops(3);
    RunFor(3.5f);
    // Half a second into the second loop the scale is already back at 1, although its own step has
    // not begun, and x runs from 0 again, to 75.
    EXPECT_EQ(node.scale, Vec2{1});
    EXPECT_NEAR(node.position.x, 75, 0.01);
    RunFor(1);
    EXPECT_NEAR(node.scale.x, 2, 0.01);
}

TEST_F(TweenTest, YoyosAndShakesEndWhereTheyBegan) {
    Node& node = NewNode();
    Sequence(node)
        .Append(tween::MoveX(node, 50, 0.25f))
        .Append(tween::MoveY(node, 50, 0.25f))
        .SetLoops(2, LoopType::Yoyo);
    tween::PunchScale(node, Vec2{0.2f}, 1);
    // At double speed the shake ends after half a second; the yoyo needs 0.5 forward and 0.5 back.
    tween::ShakeRotation(node, 30, 1).SetTimeScale(2);
    RunFor(0.125f);
    EXPECT_NE(node.scale, Vec2{1});
    EXPECT_NE(node.rotation, 0);

    RunFor(0.875f);

    EXPECT_EQ(node.position, Vec2{0});
    EXPECT_EQ(node.scale, Vec2{1});
    EXPECT_EQ(node.rotation, 0);
}

}  // namespace
}  // namespace quorvex::test
