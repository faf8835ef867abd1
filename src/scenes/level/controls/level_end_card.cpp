/*
 * Builds the card for the level's end: a story text, a row to rate the puzzle, and the win and
 * loss lettering that lies over the story. Heights add up from the bottom edge, first the continue
 * button, then a gap, then the card, so resizing the button moves the card as well. The card
 * starts hidden, and LevelEndInfo on the active root receives the pieces.
 */
#include "scenes/level/controls/level_end_card.h"

#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

constexpr Vec2 kCardSize{1008, 416}, kTitleSize{860, 220};
/// A gap above the button under it.
constexpr float kCardY = kContinueButtonY + kContinueButtonSize.y / 2 + kit::kGap + kCardSize.y / 2;
// The inset around the rating row is 136 high with its middle at 92, so it spans 24 to 160 above
// the card's lower edge. The story begins 6 units above it.
constexpr float kRatingY = 92, kStoryBottom = 166, kDislikeX = 394;

// At 60 sparks a second, each living half a second at most, about 30 exist at once, which fits the
// capacity of 40.
ParticleSystem& TitleSparks(Node& titles) {
    return titles.AddChild().Sized({20, 140}).Add<ParticleSystem>({.sprite = "fx/spark",
                                                                   .rate = 60,
                                                                   .lifetime = {0.25f, 0.5f},
                                                                   .speed = {80, 320},
                                                                   .size = {30, 70},
                                                                   .endScale = 0.2f,
                                                                   .colors = {kit::kGold, kit::kVelvet, kit::kGem},
                                                                   .capacity = 40});
}

}  // namespace

kit::Piece<Label> BuildOutcomeTitle(Node& parent, std::string name, bool won) {
    const auto text = won ? LocalizationContents::YOU_WON : LocalizationContents::YOU_LOST;
    kit::Style style = won ? kit::Gilded(136) : kit::Outlined(136, kit::Coral).Colored(kit::kCream);
    if (!won) style.bottomColor = kit::kCoral;
    return kit::Text(parent, std::move(name), text, style).Sized(kTitleSize);
}

level_ui::LevelEndInfo& BuildLevelEndCard(Node& area) {
    Node& root = kit::Group(area, "LevelEndInfo");
    const auto card = kit::Card(root, "", kCardSize).At(anchor::kBottom, {0, kCardY}).Hidden();
    const auto story =
        kit::Text(card, "levelEndText", "", kit::OnCream(48).Wrapped()).Stretch({44, kStoryBottom, 44, 20});

    kit::CardInset(card, "", {kCardSize.x - 48, 136}).At(anchor::kBottom, {0, kRatingY});
    kit::Text(card, "question", LocalizationContents::LIKE_QUESTION, kit::OnCream(40))
        .Sized({590, 100})
        .At(anchor::kBottom, {-160, kRatingY});
    const auto rating = [&](std::string name, std::string_view icon, const kit::Family& family, float x) {
        return kit::SquareButton(card, std::move(name), icon, family)
            .Sized({116, 124})
            .At(anchor::kBottom, {x, kRatingY - 2});
    };

    // The titles reach from 30 to 250 below the card's top edge. The story ends at the same height
    // (416 - 166 = 250), so active titles lie over it.
    Node& titles = card.GetNode().AddChild("titlesRoot").Sized(kTitleSize).At(anchor::kTop, {0, -140});
    titles.SetActive(false);
    Node& wipe = titles.AddChild().Stretch();
    // Clips both titles to the wipe's box. The sparks are added to `titles` instead, so the mask
    // does not cut them off.
    wipe.Add<Mask>();
    // The card's top edge is 560 plus a margin and a gap above the bottom edge, so a drop of 680
    // clears the screen as long as those two stay below 120 together.
    return root.Add<level_ui::LevelEndInfo>({
        .panel = card,
        .hidingDrop = 680,
        .likeButton = rating("likeButton", "icon/thumbs_up", kit::Green, kDislikeX - kit::kTouchArea.x - kit::kGap),
        .dislikeButton = rating("dislikeButton", "icon/thumbs_down", kit::Coral, kDislikeX),
        .levelEndText = story,
        .titlesRoot = titles,
        .wipe = wipe,
        .winTitle = BuildOutcomeTitle(wipe, "winTitle", true),
        .loseTitle = BuildOutcomeTitle(wipe, "loseTitle", false),
        .titleParticle = TitleSparks(titles),
    });
}

}  // namespace quorvex::scenes
