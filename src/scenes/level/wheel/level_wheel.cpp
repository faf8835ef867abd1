/*
 * Puts the wheels, the result card, the move cards and the skip button into the level scene, and
 * records in scene.parts the ones that other code needs to reach. The opponent's cards are built
 * before the wheels, because the small drum on them is handed to the SlotwheelController together
 * with the main wheel. The main wheel, the result card, the skip text and the skip button all
 * start out of sight.
 */
#include "scenes/level/wheel/level_wheel.h"

#include "gameplay/wheel/slotwheel_controller.h"
#include "level_ui/cards/middle_level_ui.h"
#include "level_ui/effects/tap_to_skip_button.h"
#include "scenes/kit/kit.h"
#include "scenes/level/wheel/drum.h"
#include "scenes/level/wheel/move_cards.h"
#include "scenes/level/wheel/slot_look.h"

namespace quorvex::scenes {
namespace {

using level_layout::kDrumCenter;

void BuildWheels(LevelScene& scene, gameplay::SlotWheel& opponentsWheel) {
    Node& root = scene.wheel.AddChild("SlotwheelController").At(anchor::kCenter, kDrumCenter);
    gameplay::SlotWheel& wheel = BuildMainWheel(root);
    wheel.SetActive(false);
    // The lucky wheel goes in as its builder and not as a wheel, so none exists until
    // BuildLuckyWheel is called.
    root.Add<gameplay::SlotwheelController>({
        .slotWheel = wheel,
        .opponentsWheel = opponentsWheel,
        .luckySlotWheel = BuildLuckyWheel,
        .offStage = {1300, 1700},
    });
}

level_ui::SpinWheelDisplayPanel& ResultCard(Node& area) {
    Node& card = area.AddChild("SpinWheelDisplayPanel").At(anchor::kCenter, kDrumCenter);
    card.SetActive(false);
    kit::Rays(card, 1300);
    kit::Glow(card, {1300, 760}, 0.8f).Named("squareGlowEffect");
    const auto orbs = kit::SparkleBurst(card, "orbEffect", 620);
    orbs->settings.burst = 44;
    // The slot is not known yet, so the card gets an empty 900 by 350 node paired with the
    // function that paints a slot into it.
    return card.Add<level_ui::SpinWheelDisplayPanel>({
        .slotPicture = {card.AddChild().Sized({900, 350}), PaintSlotPlaque},
        .orbEffect = orbs,
    });
}

void BuildMiddleArea(LevelScene& scene) {
    scene.parts.middleLevelUI = scene.middle.Add<level_ui::MiddleLevelUI>({
        .spinWheelDisplayPanel = ResultCard(scene.middle),
        .tapToSkipText = kit::Text(scene.middle, "tapToSkipText", LocalizationContents::TAP_TO_SKIP, kit::Outlined(54))
                             .At(anchor::kCenter, level_layout::FromCenter(540, 1806))
                             .Hidden(),
        .highlightedColor = kit::kGold,
        .unhighlightedColor = Color::Hex(0xE4D8FF),
    });
}

}  // namespace

void BuildWheelAndCards(LevelScene& scene) {
    BuildPlayerCards(scene);
    BuildWheels(scene, BuildOpponentCards(scene));
    BuildMiddleArea(scene);

    Node& skip = kit::Group(scene.overlay, "tapToSkipButton");
    skip.SetActive(false);
    scene.parts.tapToSkipButton = skip.Add<level_ui::TapToSkipButton>();
}

}  // namespace quorvex::scenes
