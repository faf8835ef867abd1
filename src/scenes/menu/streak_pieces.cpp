/*
 * Builds the streak's shared pieces: the reward badge, the ladder's cell and the progress line. A
 * cell carries an empty socket and is given BuildRewardBadge as a function, so its container can
 * make a badge when it needs one, and the prize window calls the same function directly.
 */
#include "scenes/menu/streak_pieces.h"

#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

// Used twice, to shrink the socket and to enlarge the badge's smallest text by the same factor, so
// the two must change together.
constexpr float kRewardEntityScale = 0.79672f;
constexpr float kNumberSize = 36;

// A type without an entry here has no icon, so a new reward type needs one. None gets the check
// mark. The table holds pointers to the sprites, not copies.
menus::StreakSystemRewardBar::Icons RewardIcons() {
    using enum menus::StreakPoint::FirstTimeRewardType;
    return {
        {None, &FindSprite("icon/check")},
        {Gem, &FindSprite("icon/gem")},
        {UnlimitedLife, &FindSprite("icon/heart_unlimited")},
        {Hint, &FindSprite("icon/hammer")},
        {Time, &FindSprite("icon/second_chance")},
        {FreeGuess, &FindSprite("icon/lucky_spin")},
        {Avatar, &FindSprite("icon/people")},
    };
}

}  // namespace

menus::StreakSystemRewardBar& BuildRewardBadge(Node& parent) {
    Node& badge = parent.AddChild("streakSystemRewardBar");
    // Added before the card so that it lies behind it, and hidden until the badge's component
    // shows it.
    const auto glow = kit::Rays(badge, 68).Hidden();
    const auto card = kit::Picture(badge, "", "ui/bubble").Sized({150, 152});
    const auto icon = kit::Icon(card, "icon", "icon/gem", 112).At(anchor::kCenter, {0, 9});
    // Wide enough for "15dk" at full size. The badge is shown smaller on its socket, so its text must be larger.
    const kit::Plate amount = kit::Badge(card, "rewardAmountText");
    amount.node.At(anchor::kTopRight, {-40, -8}).Sized({124, 66});
    amount.label->style.size = 40;
    // Divided by the scale so that the text on the socket never shrinks below the limit: a limit
    // of 24 would be stored as about 30.1 and shown as 24.
    amount.label->style.minSize = kit::kSmallestText / kRewardEntityScale;
    return badge.Add<menus::StreakSystemRewardBar>(
        {.card = card, .icon = icon, .rewardAmountText = amount.label, .glowObj = glow, .icons = RewardIcons()});
}

menus::StreakPointContainer& BuildStreakCell(Node& parent) {
    Node& cell = parent.AddChild();
    const auto step = kit::Picture(cell, "bgImage", "ui/step");
    Node& flame = cell.AddChild("flameImage").At(anchor::kCenter, {0, 22});
    kit::Glow(flame, Vec2{200}, 0.5f);
    kit::Icon(flame, "", "icon/flame", 156);
    // Both the number's first style and the incomplete style, so a new cell already looks like a
    // step not yet reached.
    const kit::Style plain = kit::Plain(kNumberSize).Colored(kit::kLilac);
    const auto number = kit::Text(cell, "pointText", "", plain).Sized({76, 72});
    Node& socket = cell.AddChild().At(anchor::kCenter, {0, 108});
    socket.scale = Vec2{kRewardEntityScale};
    return cell.Add<menus::StreakPointContainer>({
        .bgImage = step,
        .flameImage = flame,
        .pointText = number,
        .completed = &FindSprite("ui/step_done"),
        .incompleted = &FindSprite("ui/step"),
        .completedStyle = kit::Plain(kNumberSize).Colored(kit::Gold.outline),
        .incompletedStyle = plain,
        .currentStyle = kit::Outlined(50, kit::Gold),
        .badgeSocket = socket,
        .rewardBarPrefab = BuildRewardBadge,
    });
}

menus::StreakBarBase::Filler BuildStreakLine(Node& parent, float margin) {
    const kit::ProgressParts line = kit::ProgressBar(parent, "", {0, 36});
    // The bar is made with no width, which comes from stretching it across the parent less the
    // margin on each side.
    line.node.StretchAcross(margin);
    // A child of the fill, so that the glow belongs to the filled part and not to the whole line.
    Node& effect = line.fill.GetNode().AddChild("fillerEffect");
    kit::Glow(effect, Vec2{150}, 0.9f);
    return {.fillerBar = line.fill, .fillerEffect = effect};
}

}  // namespace quorvex::scenes
