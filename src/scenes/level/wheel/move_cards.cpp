/*
 * Builds the two sets of cards at the bottom of the level, one for the player and one for the
 * opponent. Each set is a root that holds the display panel component and, below it, a sliding
 * panel that starts inactive. Both sets share MoveCard and LetterCard, while the opponent's cards
 * stand in a self-centring row. BuildOpponentCards returns the drum on its spinning card, so that
 * the caller can connect it to the wheel's controller.
 */
#include "scenes/level/wheel/move_cards.h"

#include "core/localization/localization_manager.h"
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

// The common base of the cards: it starts hidden, so a card shows only once something reveals it.
kit::Piece<Image> MoveCard(Node& row, std::string name, std::string_view sprite = "level/move_card") {
    return kit::Picture(row, std::move(name), sprite).Sized(kCardSize).Hidden();
}

Node& IconCard(Node& row, std::string name, std::string_view icon) {
    Node& card = MoveCard(row, std::move(name));
    kit::Icon(card, "", icon, 170).At(anchor::kCenter, kFaceCenter);
    return card;
}

/// The vowels of the level's alphabet, in as few even rows as the card can hold.
std::string VowelRows() {
    constexpr std::size_t kMostInARow = 5;
    std::vector<core::Letter> vowels;
    std::ranges::copy_if(core::LocalizationManager::LetterSet().Letters, std::back_inserter(vowels),
                         core::IsVowelLetter);
    // Both divisions round up: first to the fewest rows that hold the vowels, then to an even
    // share for each row. Eight vowels give (8 + 4) / 5 = 2 rows of (8 + 1) / 2 = 4, rather than 5
    // and 3.
    const std::size_t rowCount = (vowels.size() + kMostInARow - 1) / kMostInARow;
    const std::size_t perRow = (vowels.size() + rowCount - 1) / rowCount;
    std::string rows;
    for (std::size_t first = 0; first < vowels.size(); first += perRow) {
        // The last row takes what is left: seven vowels make a row of 4 and a row of 3.
        const std::size_t count = std::min(perRow, vowels.size() - first);
        rows += (rows.empty() ? "" : "\n") + core::ToString(std::span(vowels).subspan(first, count));
    }
    return rows;
}

Node& VowelCard(Node& row) {
    Node& card = MoveCard(row, "boyBuyingVowelPanel");
    kit::Icon(card, "", "icon/coin", 88).At(anchor::kCenter, {0, 70});
    // The lines leave room for the dots over a row of capitals.
    const auto vowels = kit::Text(card, "vowels", VowelRows(), kit::Outlined(56, kit::Blue));
    vowels.Sized({214, 124}).At(anchor::kCenter, {0, -36})->style.lineSpacing = 1.2f;
    return card;
}

// Each call makes a card of its own, with empty texts to be filled in later. The sprites are kept
// by address, so they must outlive the card.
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
    // The drum's 1040 of height shrinks to about 231, a little more than the window's 216, so the
    // mask trims its top and bottom. The pins' bolts, 440 from the middle, come to about 98 and
    // stay within the window's half width of 113.
    drum.GetNode().scale = Vec2{0.222f};
    return drum;
}

}  // namespace

void BuildPlayerCards(LevelScene& scene) {
    Node& root = kit::Group(scene.bottom, "PlayerDisplayPanel");
    Node& panel = SlidingPanel(root);
    // These two cards go straight into the panel, without the row that the opponent's cards have.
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
    // Not a MoveCard: PaintSlotCard draws a whole slab of its own, so a card picture beneath it
    // would be wasted.
    Node& result = row.AddChild("botSpinWheelResultPanel").Sized(kCardSize);
    result.SetActive(false);

    // The initialisers run in the order written, and several of them add a card to the row as they
    // run. That order, after the spinning and result cards, is the cards' order in the row: vowel,
    // guess, passed, letter. The move distance of 250 equals the width of a card, so change it
    // along with kCardSize.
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
