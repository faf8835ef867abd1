/*
 * Puts together the node tree of the bonus level and hands its parts to the components that run
 * it. The helpers build one area each, and most fill a component's setup with the nodes just made,
 * so parts must exist before the component that refers to them. BuildBonusLevel calls them in
 * turn, carrying the logo into the bottom area, and the keyboard, lights and avatar on to the
 * level controller, which is added last. The end title, the open chest, the keys and the continue
 * button start hidden or inactive.
 */
#include "scenes/bonus/bonus_scene.h"

#include "flow/camera/camera_manager.h"
#include "gameplay/bonus/bonus_level_timer.h"
#include "gameplay/bonus/my_board_controller_bonus.h"
#include "gameplay/bonus/selected_letters_panel.h"
#include "level_ui/bonus/bonus_level_ui.h"
#include "level_ui/bonus/bottom_level_ui.h"
#include "level_ui/bonus/top_level_ui.h"
#include "scenes/kit/kit.h"
#include "scenes/level/board_view.h"
#include "scenes/level/controls/keyboard_layout.h"
#include "scenes/level/controls/level_end_card.h"
#include "scenes/level/level_camera.h"
#include "scenes/level/level_layout.h"
#include "scenes/level/stage_props.h"

namespace quorvex::scenes {
namespace {

using level_layout::FromCenter;
using level_ui::bonus::MyKeyboardController_Bonus;

// Used twice, to place the avatar and as the controller's seat, so that the two agree.
constexpr gameplay::Socket kSeat{FromCenter(196, 496), 0.76f};
constexpr Vec2 kSignCenter = FromCenter(540, 440), kPrizeCenter = FromCenter(888, 476);
constexpr Vec2 kLettersCenter = FromCenter(540, 652);
constexpr Vec2 kSignSize{500, 210}, kChestSize{280, 231}, kSlotSize{78, 96};

/// Words on the sign's face are placed by this.
constexpr Edges kSignFace{.left = 64, .bottom = 40, .right = 64, .top = 76};

// The logo and the end title are both made here, so they have the same place and size and one can
// stand in for the other.
Node& Sign(Node& set, std::string name) {
    return kit::Picture(set, std::move(name), "bonus/sign").At(anchor::kCenter, kSignCenter).Sized(kSignSize);
}

Node& BuildLogo(Node& set) {
    Node& sign = Sign(set, "bonusLevelLogo");
    // Both languages have the word.
    kit::Text(sign, "label", "BONUS", kit::Gilded(76)).Stretch(kSignFace);
    return sign;
}

// The closed and the open chest share one parent and size, so that one can replace the other in
// place. The rays belong to the open one and appear with it.
void BuildOutcome(Node& set, Node& ui) {
    Node& prize = set.AddChild().At(anchor::kCenter, kPrizeCenter);
    kit::Glow(prize, Vec2{320}, 0.5f).At(anchor::kCenter, {0, -20});
    Node& closed = kit::Picture(prize, "closedPrize", "bonus/chest_closed").Sized(kChestSize);
    Node& open = prize.AddChild("openPrize");
    open.SetActive(false);
    kit::Rays(open, 440);
    kit::Picture(open, "", "bonus/chest_open").Sized(kChestSize);

    Node& title = Sign(set, "levelEndTitleRoot");
    title.SetActive(false);
    ui.AddChild("TopLevelUI")
        .Add<level_ui::bonus::TopLevelUI>({
            .youWinImg = BuildOutcomeTitle(title, "youWinImg", true).Stretch(kSignFace),
            .youLoseImg = BuildOutcomeTitle(title, "youLoseImg", false).Stretch(kSignFace),
            .levelEndTitleRoot = title,
            .confetty = kit::ConfettiRain(ui, "confetty").Hidden(),
            .closedPrize = closed,
            .openPrize = open,
        });
}

// Makes one slot and returns the letter's label, whose parent is the tile and whose grandparent is
// the slot. The tile starts hidden, so a new slot looks empty.
Label& BuildLetterSlot(Node& row) {
    const auto slot = kit::Picture(row, "", "bonus/slot").Sized(kSlotSize);
    const auto tile = kit::Picture(slot, "", "board/tile_open").Sized({56, 76}).Hidden();
    return *kit::Text(tile, "", "", kit::Plain(48).Colored(kit::kLetterInk)).Stretch({.bottom = 7});
}

// The row's children are added in reading order: spacer, consonants, sparkle, vowels, spacer. Both
// letter rows start empty; BuildLetterSlot is passed as a function to make their slots.
void BuildSelectedLetters(Node& set) {
    Node& panel = kit::Row(set, "SelectedLettersPanel", 140, 0).At(anchor::kCenter, kLettersCenter);
    panel.Add<Image>("bonus/panel");
    const auto letters = [&](std::string name) -> Node& {
        Node& row = kit::Row(panel, std::move(name), kSlotSize.y, 0);
        row.position.y = 8;
        return row;
    };
    kit::Spacer(panel, 32);
    Node& consonants = letters("consonantText");
    kit::Icon(panel, "", "stage/sparkle", 48).GetNode().position.y = 8;
    Node& vowels = letters("vowelText");
    kit::Spacer(panel, 32);
    panel.Add<gameplay::SelectedLettersPanel>(
        {.consonantText = consonants, .vowelText = vowels, .slotPrefab = BuildLetterSlot});
}

gameplay::MyBoardController_Bonus& BuildBoard(Node& set) {
    const auto board = BuildBoardView(set).At(anchor::kCenter, level_layout::kBoardCenter);
    return set.AddChild("MyBoardController_Bonus").Add<gameplay::MyBoardController_Bonus>({.boardContainer = board});
}

// The controller sits on the area and not on the panel, which starts inactive, so hiding the keys
// does not deactivate the controller's own node.
MyKeyboardController_Bonus& BuildKeyboard(Node& area) {
    Node& panel = area.AddChild("Keyboard").Stretch();
    panel.SetActive(false);
    return area.Add<MyKeyboardController_Bonus>(
        {.panel = panel, .hidingDrop = kKeyboardDrop, .keyboardManager = BuildKeyboardLayout(panel, "bonus/panel")});
}

// The keyboard and the bottom UI get the same hiding drop, so that they can move by the same
// distance. Returns the keyboard, which the level controller needs too.
MyKeyboardController_Bonus& BuildBottomArea(Node& ui, Node& logo) {
    Node& area = kit::Group(ui, "BottomLevelUI");
    MyKeyboardController_Bonus& keyboard = BuildKeyboard(area);
    const auto pill = kit::Picture(area, "", "ui/pill_gold").Sized({880, 116}).Hidden();
    pill.At(anchor::kBottom, {0, kKeyboardPromptY});
    level_ui::LevelEndInfo& card = BuildLevelEndCard(area);
    const auto button =
        kit::Button(area, "bottomButton", LocalizationContents::CONTINUE, kit::Green, kContinueButtonSize);
    kit::LabelOf(button).Named("bottomButtonText")->style.size = 64;
    area.Add<level_ui::bonus::BottomLevelUI>({
        .descriptionText = {pill, kit::Text(pill, "descriptionText", "", kit::Body()).Stretch({36, 12, 36, 12})},
        .bottomButton = button.At(anchor::kBottom, {0, kContinueButtonY}).Hidden(),
        .hidingDrop = kKeyboardDrop,
        .bonusLevelLogo = logo,
        .myKeyboardController = keyboard,
        .levelEndInfo = card,
    });
    return keyboard;
}

}  // namespace

void BuildBonusLevel(Node& root) {
    Node& world = kit::Layer(root, "", kit::order::kLevelWorld);
    // Stage and gloom go into the backdrop, while the avatar, prize, letters and board go into the
    // set, so the two groups can be handled apart, as the camera's builder does.
    Node& backdrop = world.AddChild().Stretch();
    Node& set = world.AddChild();
    const auto ui = kit::Layer(root, "", kit::order::kLevelInterface);
    ui.GetNode().Add<level_ui::bonus::BonusLevelUI>(*ui);

    auto& lights = backdrop.Add<gameplay::BGSceneController>(LightStage(kit::BonusStage(backdrop)));
    gameplay::Avatar& avatar = BuildAvatar(set, kSeat.position, kSeat.scale);
    MyKeyboardController_Bonus& keyboard = BuildBottomArea(ui, BuildLogo(set));
    BuildOutcome(set, ui);
    BuildSelectedLetters(set);
    gameplay::Countdown& clock = BuildClock(ui, "BonusLevelTimer");
    clock.GetNode().Add<gameplay::BonusLevelTimer>(clock);

    // Members of a braced setup are evaluated in the order written, so the board joins the set
    // only here, after the avatar, logo, prize and letters, and the camera is built last.
    root.AddChild("BonusLevelController")
        .Add<gameplay::BonusLevelController>({
            .keyboardController = keyboard,
            .boardController = BuildBoard(set),
            .loseStateBgImage = BuildGloom(backdrop),
            .bgSceneController = lights,
            .avatar = avatar,
            .seat = kSeat,
            .cameraSizeFitter = BuildLevelCamera(backdrop, set, flow::kBonusLevelCameraTag).fitter,
        });
}

}  // namespace quorvex::scenes
