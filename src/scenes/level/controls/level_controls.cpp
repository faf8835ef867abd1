/*
 * Assembles the main level's controls in the scene's bottom and top areas and hands the finished
 * pieces to the components that run them. BuildLevelControls fills the bottom area, then adds the
 * titles, then MainLevelUI on the parent of both. Results travel through `scene.parts`: the bottom
 * builders read the move cards' panels there and store the keyboard and their own panels for the
 * steps that follow, so the calls must keep their order. Later siblings lie in front, so the same
 * order decides what covers what.
 */
#include "scenes/level/controls/level_controls.h"

#include "level_ui/bottom/bottom_level_ui.h"
#include "level_ui/keyboard/my_keyboard_controller_main.h"
#include "level_ui/level_end/top_level_ui.h"
#include "level_ui/main_level_ui.h"
#include "scenes/kit/kit.h"
#include "scenes/level/controls/keyboard_layout.h"
#include "scenes/level/controls/level_end_card.h"
#include "scenes/level/controls/turn_bars.h"

namespace quorvex::scenes {
namespace {

using namespace level_ui;

/// The line under the controls ("TAP TO SKIP") keeps the screen's margin below it.
constexpr Vec2 kDescriptionSize{660, 88};

// Starts hidden and empty. `y` is the height of the pill's middle above the parent's bottom edge,
// and the name goes to the text, not to the pill.
Caption Pill(Node& parent, std::string name, Vec2 size, float y, const kit::Style& style) {
    const auto pill = kit::Picture(parent, "", "ui/pill").Sized(size).At(anchor::kBottom, {0, y}).Hidden();
    return {pill, kit::Text(pill, std::move(name), "", style).Stretch({.left = 32, .right = 32})};
}

/// Says which letters have run out. Without a ground of its own, it lies midway between the board's frame, just above
/// the area's top edge, and the spin button's ring below it.
BottomDisplayPanel::Message Notice(Node& area) {
    constexpr float kGapMiddle = -15;
    Node& holder = area.AddChild().At(anchor::kTop, {0, kGapMiddle});
    Node& ground = holder.AddChild().Sized({900, 44});
    ground.SetActive(false);
    return {holder, {ground, kit::Text(ground, "displayTopMessageText", "", kit::Outlined(kit::kCaption)).Stretch()}};
}

// The controller sits on the root, which stays active, while the panel with the keys starts
// inactive. On the panel itself it would begin on an inactive node.
MyKeyboardController_Main& Keyboard(Node& area) {
    Node& root = kit::Group(area, "Keyboard");
    Node& panel = root.AddChild().Stretch();
    panel.SetActive(false);
    return root.Add<MyKeyboardController_Main>(
        {.panel = panel, .hidingDrop = kKeyboardDrop, .keyboardManager = BuildKeyboardLayout(panel)});
}

// Takes the keyboard and both move cards' panels out of the parts, so these must be set before the
// call.
BottomDisplayPanel& DisplayPanel(const LevelScene& scene) {
    Node& root = kit::Group(scene.bottom, "BottomDisplayPanel");
    Node& middle = root.AddChild().At(anchor::kCenter, {0, 40});
    // Passed below as both ground and text, since this message has no backing of its own.
    const auto timeUp = kit::Text(middle, "displayMiddleMessageText", "", kit::Gilded(kit::kHero)).Sized({1000, 200});
    return root.Add<BottomDisplayPanel>({
        .displayMiddleMessageText = {middle, {timeUp, timeUp}},
        .displayTopMessageText = Notice(root),
        .levelEndInfo = BuildLevelEndCard(root),
        .playerDisplayPanel = scene.parts.playerDisplayPanel,
        .botDisplayPanel = scene.parts.botDisplayPanel,
        .myKeyboardController = scene.parts.keyboardController,
    });
}

void BuildBottomArea(LevelScene& scene) {
    auto& parts = scene.parts;
    // The keyboard slides over the strip, and the boosters and the green button lie over the keyboard.
    Node& root = kit::Group(scene.bottom, "BottomButtonPanel");
    Node& strip = root.AddChild().Stretch();
    // Puts the strip's top edge a tenth of the parent's height below the parent's bottom edge,
    // which is 62 units for a height of 620. The turn buttons hang from that edge, so they start
    // out below the area.
    strip.anchorMax.y = -0.1f;
    SpinButtonsBar& spinBar = BuildSpinButtonsBar(strip);
    const Caption description = Pill(root, "bottomDescriptionText", kDescriptionSize,
                                     kit::kMargin + kDescriptionSize.y / 2, kit::Plain(kit::kBody));
    parts.keyboardController = Keyboard(scene.bottom);
    // The lookup goes by name and its result is dereferenced at once, so the button must keep the
    // name that SpinButton in turn_bars.cpp gives it.
    BoosterBar& boosterBar = BuildBoosterBar(scene.bottom, *spinBar.GetNode().Find("spinButton"));
    parts.bottomDisplayPanel = DisplayPanel(scene);
    // One button serves two places: it starts at the keyboard's prompt, and `continuePosition`
    // below holds its spot under the level's end card.
    const auto green = kit::Button(scene.bottom, "checkGuessButton", "", kit::Green, kContinueButtonSize).Hidden();
    kit::LabelOf(green)->style.size = 64;

    parts.bottomButtonPanel = root.Add<BottomButtonPanel>({
        .rectTransform = strip,
        .hidingDrop = level_layout::kBottomHeight,
        .spinButtonsBar = spinBar,
        .boosterBar = boosterBar,
        .bottomDescriptionText = description,
        .bottomDescriptionButton = description.ground->AddChild("bottomDescriptionButton")
                                       .Stretch()
                                       .Add<core::TarvelButton>({.colorAnim = false}),
        .highlightedColor = kit::kGold,
        .checkGuessButton = green.At(anchor::kBottom, {0, kKeyboardPromptY}),
        .checkGuessButtonText = kit::LabelOf(green),
        .continuePosition = {0, kContinueButtonY},
    });
    // Comes last because it takes the pieces that the steps above have put into the parts.
    scene.bottom.Add<BottomLevelUI>({
        .rectTransform = scene.bottom,
        .hidingDrop = kKeyboardDrop,
        .myKeyboardController = parts.keyboardController,
        .bottomButtonPanel = parts.bottomButtonPanel,
        .bottomDisplayPanel = parts.bottomDisplayPanel,
        .playerDisplayPanel = parts.playerDisplayPanel,
        .botDisplayPanel = parts.botDisplayPanel,
        .spinButtonsBar = spinBar,
    });
}

TopLevelUI& TopArea(Node& top) {
    Node& area = kit::SafeArea(top).AddChild().At(anchor::kTop).Pivoted(anchor::kTop);
    area.Sized({0, level_layout::kBannerHeight}).StretchAcross();
    const auto outcome = [&](std::string name, std::string_view sprite) {
        // The picture is 360 wide, with its middle 190 from the right edge and 230 below the
        // banner's strip. That leaves 10 units at the right and 50 under the banner.
        return kit::Icon(area, std::move(name), sprite, 360).At(anchor::kBottomRight, {-190, -230}).Hidden();
    };
    // The confetti is a child of `top`, not of the area, so it is tied neither to the banner's
    // strip nor to the safe area, and it lies in front of both pictures.
    return top.Add<TopLevelUI>({
        .rectTransform = area,
        .youWonImage = outcome("youWonImage", "picture/level_won"),
        .youLostImage = outcome("youLostImage", "picture/level_lost"),
        .confettiParticle = kit::ConfettiRain(top, "confettiParticle").Hidden(),
    });
}

}  // namespace

void BuildLevelControls(LevelScene& scene) {
    BuildBottomArea(scene);
    scene.parts.topLevelUI = TopArea(scene.top);
    scene.ui.Add<MainLevelUI>(scene.ui.GetOrAdd<Canvas>());
}

}  // namespace quorvex::scenes
