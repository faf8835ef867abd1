/*
 * Builds the two rows a player uses during a turn: the bar with the vowel, spin and guess buttons,
 * and the tray with three boosters. Each builder creates the pictures and buttons, then passes
 * them to the component that drives the row. A booster card carries two places, one in the tray
 * and a smaller one beside the keyboard's prompt, so its touch area and its count are sized for
 * the smaller one. The spin button made for the first row is also handed to the booster bar, so
 * the first row has to be built before the second.
 */
#include "scenes/level/controls/turn_bars.h"

#include "scenes/kit/kit.h"
#include "scenes/level/controls/keyboard_layout.h"
#include "scenes/level/level_layout.h"

namespace quorvex::scenes {
namespace {

using level_layout::FromBottom;

constexpr Vec2 kSideButtonSize{298, 222};
// With a width of 298 around 354, a side button reaches from 205 to 503 off the middle, which
// leaves 37 units to the edge of the 1080 wide design.
constexpr float kSideButtonX = 354, kSideButtonY = -12;
constexpr float kScaleBesidePrompt = 0.76f;

// The glow and the base are made first and so lie behind the button. The icon and the label belong
// to the button's face, not to the bar.
kit::ButtonPiece SpinButton(Node& bar) {
    kit::Glow(bar, Vec2{540});
    kit::Picture(bar, "", "level/spin_base");
    auto button = kit::PictureButton(bar, "spinButton", "level/spin");
    Node& face = kit::FaceOf(button);
    kit::Icon(face, "icon", "icon/drum", 118).At(anchor::kCenter, {0, 61});
    kit::Text(face, "label", LocalizationContents::SPIN_BUTTON, kit::Outlined(74, kit::Green))
        .Sized({216, 100})
        .At(anchor::kCenter, {0, -33});
    return button;
}

Node& LuckySparkles(Node& bar) {
    Node& sparkles = bar.AddChild("luckySpinParticleObject").Sized(Vec2{380});
    kit::Twinkles(sparkles, 14)->settings.colors = {Color{}, kit::Green.top, kit::kPaleGold};
    sparkles.SetActive(false);
    return sparkles;
}

// The gleam brightens what lies under it, as it is additive, and its path runs 60 units to the
// right and 160 down. It has to be added after the face's icon and label to lie over them.
level_ui::ShineImageEffect& LuckyShine(Node& face) {
    const auto gleam = kit::Picture(face, "", "ui/glow").Sized({230, 150}).Hidden();
    gleam->additive = true;
    return face.Add<level_ui::ShineImageEffect>(
        {.gleam = gleam, .initialScrollPos = {-30, 90}, .lastScrollPos = {30, -70}});
}

// `trayX` is counted from the design's left edge and becomes an offset from the middle: 316 gives
// -224, 540 gives 0 and 764 gives 224. `keyboardX` is such an offset already. Its default of 0 is
// the middle, where the green prompt button stands, so a card that is to appear beside the prompt
// needs a value of its own.
level_ui::BoosterCard& Booster(Node& bar, std::string name, std::string_view icon, float trayX, float keyboardX = 0) {
    const Vec2 place = FromBottom(trayX, 1806);
    Node& card = bar.AddChild().At(anchor::kBottom, place).Sized({172, 156});
    // Made before the button, so that it shows only as a rim: 9 units at the sides and the top.
    // The glow is its child and appears along with it.
    const auto outline = kit::Picture(card, "", "ui/rounded").Stretch({-9, 1, -9, -9}).Colored(kit::kGold).Hidden();
    kit::Glow(outline, Vec2{340}, 1);
    const auto button = kit::PictureButton(card, std::move(name), "level/booster_card");
    // Dividing by the scale cancels the later shrinking: the area times 1 / 0.76 times 0.76 is the
    // full touch area again.
    button->smallestTouchArea = kit::kTouchArea / kScaleBesidePrompt;
    // Only upwards, so that beside the keyboard's prompt the touch keeps the keys' distance, as the card does.
    button->touchAreaPivot = anchor::kBottom;
    kit::Icon(kit::FaceOf(button), "icon", icon, 115).At(anchor::kCenter, {0, 11});
    const auto badge = kit::Badge(card, "amount");
    // It grows to the left and barely overhangs, as the card beside the keyboard's prompt keeps the screen's margin.
    badge.node.Pivoted({1, 0.5f}).At(anchor::kTopRight, {8, -14});
    // Still readable when the card shrinks beside the keyboard's prompt; a long count widens the badge instead.
    badge.label->style.size = badge.label->style.minSize = std::ceil(kit::kSmallestText / kScaleBesidePrompt);
    return card.Add<level_ui::BoosterCard>({
        .button = button,
        .amountText = badge.label,
        .amountImage = badge.node.Get<Image>(),
        .normalAmountSprite = &FindSprite("ui/badge"),
        .zeroAmountSprite = &FindSprite("ui/plus"),
        .outlineObject = outline,
        .shineObject = kit::Twinkles(card, 6).Hidden(),
        .trayPosition = place,
        .keyboardPosition = {keyboardX, kKeyboardPromptY - 6},
        .keyboardScale = kScaleBesidePrompt,
    });
}

}  // namespace

level_ui::SpinButtonsBar& BuildSpinButtonsBar(Node& strip) {
    // Low enough to leave the line between the board and the spin button's ring some room, and no lower than a
    // neighbour's gap above the boosters' tray.
    Node& bar = strip.AddChild("SpinButtonsBar").At(anchor::kTop, {0, -214});
    const auto spin = SpinButton(bar);

    const auto vowel = kit::BlankButton(bar, "buyVowelButton", kit::Blue, kSideButtonSize);
    vowel.At(anchor::kCenter, {-kSideButtonX, kSideButtonY});
    // Made before the price, so that the text lies on the plate.
    const auto plate = kit::Picture(kit::FaceOf(vowel), "", "level/price_plate").Sized({232, 62});
    plate.At(anchor::kCenter, {0, -36});
    const auto price = kit::Text(kit::FaceOf(vowel), "vowelButtonText", "", kit::Outlined(50, kit::Blue));
    price.Stretch({.left = 24, .right = 24})->style.lineSpacing = 1.2f;

    const auto guess = kit::BlankButton(bar, "guessButton", kit::Violet, kSideButtonSize);
    guess.At(anchor::kCenter, {kSideButtonX, kSideButtonY});
    kit::Text(kit::FaceOf(guess), "label", LocalizationContents::GUESS, kit::Outlined(50, kit::Violet))
        .Sized({250, 76})
        .At(anchor::kCenter, {0, 36});

    // The sparkles are created after the three buttons and so lie in front of them, while the
    // shine goes onto the spin button's own face.
    return bar.Add<level_ui::SpinButtonsBar>({
        .buyVowelButton = vowel,
        .spinButton = spin,
        .guessButton = guess,
        .vowelButtonText = price,
        .buyVowelButtonIconImage = plate,
        .guessButtonIconImage = kit::Picture(kit::FaceOf(guess), "", "level/guess_tiles").At(anchor::kCenter, {0, -40}),
        .luckySpinParticleObject = LuckySparkles(bar),
        .spinButtonShineEffect = LuckyShine(kit::FaceOf(spin)),
    });
}

level_ui::BoosterBar& BuildBoosterBar(Node& area, Node& spinButton) {
    // A card 172 wide shrinks to about 131 at a scale of 0.76, so it ends near 430 + 65 = 495 and
    // leaves about 45 units to the design's edge.
    constexpr float kBesidePromptX = 430;
    Node& root = kit::Group(area, "BoosterBar");
    Node& bar = root.AddChild().Stretch();
    bar.SetActive(false);
    // The initializers run in the order written, so the tray comes first and the cards lie on it.
    // Its middle is 105 above the bottom edge and its height 210, so it stands exactly on that
    // edge.
    return root.Add<level_ui::BoosterBar>({
        .rectTransform = bar,
        .hidingDrop = kKeyboardDrop,
        .tray =
            kit::Picture(bar, "", "level/booster_tray").Sized({740, 210}).At(anchor::kBottom, FromBottom(540, 1815)),
        .hammerButton = Booster(bar, "hammerButton", "icon/hammer", 316, -kBesidePromptX),
        .secondChButton = Booster(bar, "secondChButton", "icon/second_chance", 540, kBesidePromptX),
        .luckySpinButton = Booster(bar, "luckySpinButton", "icon/lucky_spin", 764),
        .spinButton = spinButton,
    });
}

}  // namespace quorvex::scenes
