#include "scenes/level/wheel/move_cards.h"

#include "level_ui/cards/bot_display_panel.h"
#include "level_ui/cards/player_display_panel.h"
#include "scenes/kit/behaviours/row_centerer.h"
#include "scenes/kit/kit.h"
#include "scenes/level/wheel/drum.h"
#include "scenes/level/wheel/slot_look.h"

namespace quorvex::scenes {
namespace {

constexpr Vec2 kCardSize{250, 280}, kRowCenter{0, 410};
/// A card's face lies above its lip and shadow.
constexpr Vec2 kFaceCenter{0, 10};

Node& SlidingPanel(Node& root) {
    Node& panel = root.AddChild().At(anchor::kBottom, kRowCenter);
    panel.SetActive(false);
    return panel;
}

kit::Piece<Image> MoveCard(Node& row, std::string name, std::string_view sprite = "level/move_card") {
    return kit::Picture(row, std::move(name), sprite).Sized(kCardSize).Hidden();
}

Node& IconCard(Node& row, std::string name, std::string_view icon) {
    Node& card = MoveCard(row, std::move(name));
    kit::Icon(card, "", icon, 170).At(anchor::kCenter, kFaceCenter);
    return card;
}

Node& VowelCard(Node& row) {
    Node& card = MoveCard(row, "boyBuyingVowelPanel");
    kit::Icon(card, "", "icon/coin", 116).At(anchor::kCenter, {0, 56});
    kit::Text(card, "", "AEIOU", kit::Outlined(56, kit::Blue)).Sized({214, 84}).At(anchor::kCenter, {0, -48});
    return card;
}

level_ui::LetterCard LetterCard(Node& row) {
    const auto card = MoveCard(row, "letterPanel");
    return {
        .letterPanel = card,
        .letterText = kit::Text(card, "letterText", "", kit::Plain(150)).Sized({190, 220}).At(anchor::kCenter, {0, 20}),
        .letterCountText =
            kit::Text(card, "letterCountText", "", kit::Plain(56)).Sized({80, 80}).At(anchor::kCenter, {76, -66}),
        .correctLettterSprite = &FindSprite("level/move_card_hit"),
        .wrongLetterSprite = &FindSprite("level/move_card_miss"),
        .hitColor = kit::kInk,
        .missColor = Color{},
    };
}

/// The tiles of a guess, struck out: the line beneath the card says it in words.
Node& WrongGuessWindow(Node& panel) {
    Node& window = MoveCard(panel, "guessCheckResultDisplayImage");
    kit::Icon(window, "", "level/guess_tiles", 200).At(anchor::kCenter, kFaceCenter);
    kit::Icon(window, "", "icon/cross", 132).At(anchor::kCenter, kFaceCenter + Vec2{40, -40});
    return window;
}

/// The front of the drum, seen through the card.
gameplay::SlotWheel& SmallDrum(Node& card) {
    Node& window = card.AddChild().At(anchor::kCenter, kFaceCenter).Sized({226, 216});
    window.Add<Mask>();
    gameplay::SlotWheel& drum = BuildPictureDrum(window);
    drum.GetNode().scale = Vec2{0.222f};
    return drum;
}

}  // namespace

void BuildPlayerCards(LevelScene& scene) {
    Node& root = kit::Group(scene.bottom, "PlayerDisplayPanel");
    Node& panel = SlidingPanel(root);
    scene.parts.playerDisplayPanel = root.Add<level_ui::PlayerDisplayPanel>({
        .rectTransform = panel,
        .hidingDrop = level_layout::kBottomHeight,
        .letterCard = LetterCard(panel),
        .guessCheckResultDisplayImage = WrongGuessWindow(panel),
    });
}

gameplay::SlotWheel& BuildOpponentCards(LevelScene& scene) {
    Node& root = kit::Group(scene.bottom, "BotDisplayPanel");
    Node& panel = SlidingPanel(root);
    // Each card comes in at the middle and pushes the earlier ones aside, so the row moves to stay centred.
    Node& row = panel.AddChild();
    row.Add<kit::RowCenterer>();
    Node& spinning = MoveCard(row, "botSpinWheel");
    Node& result = row.AddChild("botSpinWheelResultPanel").Sized(kCardSize);
    result.SetActive(false);

    scene.parts.botDisplayPanel = root.Add<level_ui::BotDisplayPanel>({
        .rectTransform = panel,
        .hidingDrop = level_layout::kBottomHeight,
        .botSpinWheel = spinning,
        .botSpinWheelResultPanel = result,
        .boyBuyingVowelPanel = VowelCard(row),
        .botMakingGuess = IconCard(row, "botMakingGuess", "level/guess_tiles"),
        .botPassed = IconCard(row, "botPassed", "icon/cross"),
        .slotPicture = {result.AddChild().Stretch({.bottom = 10}), PaintSlotCard},
        .letterCard = LetterCard(row),
        .botActionDescriptionText = kit::Text(panel, "botActionDescriptionText", "", kit::Outlined(56))
                                        .Sized({1000, 90})
                                        .At(anchor::kCenter, {0, -196}),
        .stdBotMoveDistance = 250,
    });
    return SmallDrum(spinning);
}

}  // namespace quorvex::scenes
