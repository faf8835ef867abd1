/*
 * Checks layout, touch routing, scrolling, text entry, dropdowns and particles through a running
 * app. The tests build nodes, post pointer, key or text events and advance time where something
 * has to move. Buttons made by NewButton append their letter to one string, so its content tells
 * which of them were clicked and in what order. Coordinates have their origin at the centre of the
 * stage, with y pointing up.
 */
#include "support/app_test.h"

namespace quorvex::test {
namespace {

using enum PointerEvent::Phase;

class UiTest : public AppTest {
protected:
    Button& NewButton(Node& parent, char id, Vec2 size = {200, 200}) {
        auto& button = parent.AddChild().Sized(size).Add<Button>();
        button.onClick.Subscribe(button, [this, id] { clicks += id; });
        return button;
    }

    void Swipe(Vec2 from, Vec2 to) {
        PostPointer(Down, from);
        // Ten even steps, the last of them exactly at the target, so the finger is seen moving
        // before it lifts.
        for (int step = 1; step <= 10; ++step) PostPointer(Move, Lerp(from, to, step / 10.f));
        PostPointer(Up, to);
    }

    // Five buttons of 200 with four gaps of 10 make 1040 units of content in a view of 600, which
    // leaves 440 to scroll.
    ScrollView& NewList() {
        Node& view = NewNode().Sized({400, 600});
        Node& content = view.AddChild();
        for (char id = 'a'; id <= 'e'; ++id) NewButton(content, id);
        content.Add<Stack>({.spacing = 10, .fit = true});
        return view.Add<ScrollView>({.content = content});
    }

    std::string clicks;
};

TEST_F(UiTest, AnchorsFollowTheStageOnEveryScreen) {
    Node& corner = NewNode().Stretch(Edges::All(10)).AddChild().At(anchor::kTopRight, {-50, -50}).Sized({100, 100});
    // Each second value is half the stage. At 768x1024 the half height stays 960 and the half
    // width becomes 960 * 768 / 1024 = 720; the landscape screen gets no wider stage than that.
    const std::pair<glm::ivec2, Vec2> stageCorners[] = {
        {{540, 960}, {540, 960}}, {{540, 1200}, {540, 1200}}, {{768, 1024}, {720, 960}}, {{1280, 720}, {720, 960}}};
    for (const auto& [pixels, topRight] : stageCorners) {
        app->screen.Resize(pixels);
        EXPECT_LT(glm::distance(corner.WorldRect().max, topRight - 10.f), 0.01) << pixels.x << "x" << pixels.y;
    }

    Node& turned = NewNode().At(anchor::kBottom);
    turned.rotation = 30;
    turned.scale = {2, 3};
    const Vec2 before = corner.WorldPosition();
    // Changing the parent keeps the world position, even under one that is turned and unevenly
    // scaled.
    corner.SetParent(turned);
    EXPECT_LT(glm::distance(corner.WorldPosition(), before), 0.01);
}

TEST_F(UiTest, ATouchGoesToWhatIsInFront) {
    Button& back = NewButton(NewNode(), 'b');
    Node& group = NewNode().Sized({100, 100});
    Button& front = NewButton(group, 'f');
    const auto tap = [&](Vec2 at = Vec2{0}) {
        TapAt(at);
        return std::exchange(clicks, {});
    };
    EXPECT_EQ(tap(), "f");

    group.Add<Mask>();
    // The front button reaches to x = 100 but its masked group only to 50, so a tap at 80 falls
    // through to the back.
    EXPECT_EQ(tap({80, 0}), "b");

    auto& canvasGroup = group.Add<CanvasGroup>();
    // Not interactable still means in the way: the tap is swallowed. Only without blocksTouches
    // does it reach the button behind.
    canvasGroup.interactable = false;
    EXPECT_EQ(tap(), "");
    canvasGroup.blocksTouches = false;
    EXPECT_EQ(tap(), "b");
    canvasGroup.Destroy();

    front.SetInteractable(false);
    EXPECT_EQ(tap(), "");
    // A canvas with order 1 lifts the back button over the disabled one, which had been swallowing
    // the taps.
    back.GetNode().Add<Canvas>(1);
    EXPECT_EQ(tap(), "b");
}

TEST_F(UiTest, APressCountsOnlyIfNothingCameBetweenItAndItsRelease) {
    Button& button = NewButton(NewNode(), 'a');
    Node& cover = NewNode().Stretch();
    cover.Add<Image>().blocksTouches = true;
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { button.GetNode().scale = Vec2{0.8f}; }, "a"},
        {[&] { cover.SetActive(true); }, ""},
        {[&] { button.SetInteractable(false), button.SetInteractable(true); }, ""},
        {[&] { app->SetPaused(true), app->SetPaused(false); }, ""},
    };
    for (const auto& [between, expected] : cases) {
        cover.SetActive(false);
        button.GetNode().scale = Vec2{1};
        PostPointer(Down, {95, 0});
        between();
        PostPointer(Up, {95, 0});
        EXPECT_EQ(std::exchange(clicks, {}), expected);
    }
}

TEST_F(UiTest, AListGlidesToItsEndAndADragIsNoTap) {
    auto& scroll = NewList();
    EXPECT_EQ(scroll.MaxOffset(), 440);

    Swipe({0, -150}, {0, 150});
    // The finger travels 300 units, and the tolerance of 40 leaves room for a drag that does not
    // follow it exactly. The glide then has to stop exactly at 440.
    EXPECT_NEAR(scroll.Offset(), 300, 40);
    RunFor(3);
    EXPECT_EQ(scroll.Offset(), 440);
    EXPECT_EQ(clicks, "");

    TapAt({0, -250});
    EXPECT_EQ(clicks, "e");
}

TEST_F(UiTest, AFingerThatComesDownStopsAGlide) {
    auto& scroll = NewList();
    Swipe({0, -150}, {0, 150});
    RunFrames(2);
    ASSERT_GT(scroll.Velocity(), 0);

    PostPointer(Down, {0, 0});
    // Taken after the touch, so any movement from here on, even after the release, is a failure.
    const float held = scroll.Offset();
    RunFor(1);
    PostPointer(Up, {0, 0});
    RunFor(1);
    EXPECT_EQ(scroll.Offset(), held);
}

TEST_F(UiTest, ATextFieldEditsWholeCharactersWithinItsLimit) {
    Node& node = NewNode().Sized({400, 100});
    auto& field = node.Add<TextInput>({.label = node.AddChild().Stretch().Add<Label>(), .characterLimit = 4});
    std::string submitted;
    field.onEndEdit.Subscribe(field, [&](const std::string& text) { submitted = text; });
    // Nothing has focus yet, so this text must not turn up in the field.
    app->input.Post(TextEvent{"unheard"});
    TapAt({0, 0});

    // The line break is dropped and the x exceeds the limit of four. Backspace then removes the
    // whole two-byte ğ, which leaves "Aşİ".
    app->input.Post(TextEvent{"A\nşİğx"});
    app->input.Post(KeyEvent{Key::Backspace});
    app->input.Post(KeyEvent{Key::Enter});
    RunFrames();

    EXPECT_EQ(submitted, "Aşİ");
    EXPECT_FALSE(app->input.WantsText());
}

TEST_F(UiTest, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceOrBesideIt) {
    Node& node = NewNode().At(anchor::kCenter, {0, 500}).Sized({200, 100});
    Node& list = node.AddChild().At(anchor::kCenter, {0, -500});
    list.Add<Stack>(Stack::Setup{});
    auto& caption = node.AddChild().Add<Label>();
    const auto buildRow = [](Node& rows, int, const std::string&, bool) -> Button& {
        return rows.AddChild().Sized({200, 100}).Add<Button>();
    };
    node.Add<Dropdown>({caption, list, list, buildRow}).SetOptions({"one", "two"});
    NewButton(NewNode(), 'n', {800, 400});

    // Opens the list, taps beside it, opens it again and picks the second row, whose centre is at
    // y = -50. The last three points but the opening one lie over the large button n, which must
    // receive none of them.
    for (const Vec2 point : {Vec2{0, 500}, Vec2{300, 0}, Vec2{0, 500}, Vec2{0, -50}}) TapAt(point);

    EXPECT_EQ(caption.Text(), "two");
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(list.IsActive());
}

TEST_F(UiTest, ParticlesKeepToTheirCapacityAndRunOut) {
    // Uncapped, 0.9 seconds at this rate would give 90 particles, so the count of 30 comes from
    // the capacity.
    auto& particles = NewNode().Add<ParticleSystem>({.sprite = "fx/star", .rate = 100, .duration = 2, .capacity = 30});
    particles.Play();
    RunFor(0.9f);
    EXPECT_EQ(particles.Count(), 30);
    RunFor(2.2f);
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace quorvex::test
