/*
 * Builds single widgets from the kit under a bare node and checks their layout, colours and touch
 * area. Frames or time must run between a change and its check, since sizes and sprites are read
 * from the nodes afterwards.
 */
#include "scenes/kit/kit.h"

#include "support/app_test.h"

namespace quorvex::scenes {
namespace {

using Kit = test::AppTest;

TEST_F(Kit, AWindowGrowsAroundItsTextAndItsButtonsShareTheRow) {
    Node& window = kit::Window(NewNode().Stretch(), "Popup", "Title");
    const auto text = kit::Paragraph(window, "Short");
    Node& row = kit::ButtonRow(window);
    const auto left = kit::Button(row, "left", "No"), right = kit::GemButton(row, "right", "50");
    window.SetActive(true);
    RunFrames(2);
    // Kept as plain numbers, because the same nodes are measured again after the change.
    const float shortHeight = window.size.y, sharedWidth = right.GetNode().size.x;
    EXPECT_LT(left.GetNode().WorldRect().max.x, right.GetNode().WorldRect().min.x);

    text->SetText("A much longer text, which needs several lines of the card to say all that it has to say.");
    // With one button hidden, the other is expected to take over its share of the row.
    left.Hidden();
    RunFrames(2);
    EXPECT_GT(window.size.y, shortHeight);
    EXPECT_FALSE(text->Layout().Overflows());
    // World y grows upwards, so the text's lowest edge must lie above the row's top.
    EXPECT_GT(text.GetNode().WorldRect().min.y, row.WorldRect().max.y);
    EXPECT_GT(right.GetNode().size.x, sharedWidth);
}

TEST_F(Kit, AButtonGreysWhileDisabledAndComesBackInItsOwnColours) {
    const auto button = kit::Button(NewNode(), "button", "Go", kit::Coral);
    const auto face = button->settings.targetImage;
    button->SetInteractable(false);
    RunFor(0.2f);
    EXPECT_EQ(face->sprite->name, "ui/button_grey");
    EXPECT_EQ(kit::LabelOf(button)->style.outlineColor, kit::Grey.outline);
    button->SetInteractable(true);
    // Pressing the button once it is enabled must not leave it in other colours either.
    TapAt({0, 0});
    RunFor(0.2f);
    EXPECT_EQ(face->sprite->name, "ui/button_coral");
    EXPECT_EQ(kit::LabelOf(button)->style.outlineColor, kit::Coral.outline);
}

TEST_F(Kit, ASlimButtonIsTouchedBeyondItsArt) {
    const auto button = kit::TouchArea(NewNode(), "slim", {300, 40});
    // Art 40 high reaches about 20 from its centre, but a touch at 64 must still count while one
    // at 70 must miss.
    EXPECT_EQ(app->input.ControlAt({0, 64}), button.Get());
    EXPECT_EQ(app->input.ControlAt({0, 70}), nullptr);
}

}  // namespace
}  // namespace quorvex::scenes
