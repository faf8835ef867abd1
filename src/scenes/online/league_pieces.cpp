/*
 * Builds the pieces that the league's screens share: the clock, the two forms of a league row and
 * the prize window. A league row is a standings row with a streak and a trophy count added to the
 * places that StandingsRowParts exposes, so the layout of the row itself stays with the standings.
 * The clock and the prize window start hidden, and whoever uses them has to show them.
 */
#include "scenes/online/league_pieces.h"

#include "scenes/kit/kit.h"
#include "scenes/online/standings.h"

namespace quorvex::scenes {
namespace {

/// No prize has more kinds than this.
constexpr int kPrizeCells = 4;

/// Other players' numbers may be of any length.
kit::Piece<Label> SmallCount(Node& icon, std::string name, Vec2 offset) {
    const kit::Style style = kit::Outlined(34).Untrusted();
    return kit::Text(icon, std::move(name), "", style).Sized({72, 52}).At(anchor::kCenter, offset);
}

// Works on both kinds of row without knowing which it has. In a lone row besideScore lies under an
// inactive node, so the flame and its count exist for the component but stay out of sight, while
// the trophy on the avatar still shows.
kit::Piece<online::LeaguePanelPlayerRow> LeagueRowOf(const StandingsRowParts& row) {
    // The flame spans -56 to 28 about the middle of its place and the count beside it -18 to 54,
    // together about the 108 that BuildLeagueRow reserves. Change them along with that width.
    Node& flame = kit::Icon(row.besideScore, "flame", "icon/flame", 84).At(anchor::kCenter, {-14, 2});
    // On the frame's lower right, and a gap short of the name beside the avatar.
    Node& trophy = kit::Icon(row.avatar, "playerTrophyObject", "icon/trophy", 58).At(anchor::kCenter, {30, -32});
    // The popup's reference lies just left of the gift: the gift is 115 wide and centred at -72,
    // so its edge is at -129.5, and -140 leaves about 10. The 5 upwards is the middle of the face,
    // which ends 10 above the bottom of the row.
    return row.node.Add<online::LeaguePanelPlayerRow>({
        .row = row.row,
        .playerStreakPoint = SmallCount(flame, "playerStreakPoint", {32, -20}),
        .playerTrophyCount = SmallCount(trophy, "playerTrophyCount", {0, 8}),
        .playerTrophyObject = trophy,
        .topTenIconImage = kit::Icon(row.node, "topTenIconImage", "icon/star", 40).At(anchor::kTopLeft, {18, -20}),
        .prizePopupPositionReference = row.node.AddChild().At(anchor::kRight, {-140, 5}),
        .rewardBoxes = {{{&FindSprite("league/gift_coral"), 1.5f},
                         {&FindSprite("league/gift_violet"), 1.25f},
                         {&FindSprite("league/gift_blue"), 1.1f},
                         {&FindSprite("league/gift_pink"), 1}}},
    });
}

}  // namespace

// Everything but the text size is derived from the height, so the clock can be made at any size.
// At 264 by 68 the watch is about 65 across, and the text begins at 57.8 and ends 16 before the
// right edge.
kit::Piece<online::LeagueClock> BuildLeagueClock(Node& parent, std::string name, std::string_view ground, Vec2 size,
                                                 float textSize) {
    Node& clock = kit::Picture(parent, std::move(name), ground).Sized(size).Hidden();
    const float watchSize = size.y * 0.96f;
    Node& watch = kit::Icon(clock, "watch", "league/stopwatch", watchSize).At(anchor::kLeft, {size.y * 0.42f, 4});
    const auto hand = kit::Picture(watch, "timerHand", "ui/white").Colored(kit::kCoral);
    // The pivot is near the hand's lower end, so it turns about that point and not about its
    // middle. The small downward offset puts the point on the centre of the dial, which lies below
    // the middle of the picture.
    hand.Sized(Vec2{0.07f, 0.27f} * watchSize).Pivoted({0.5f, 0.1f}).At(anchor::kCenter, {0, -watchSize / 18});
    const kit::Style style = kit::Plain(textSize).Colored(kit::kPaleGold);
    const auto text = kit::Text(clock, "timeText", "", style).Stretch({.left = size.y * 0.85f, .right = 16});
    return clock.Add<online::LeagueClock>({.timeText = text, .timerHand = hand});
}

// The 108 is kept free between the name and the score pill for the flame and its count.
kit::Piece<online::LeaguePanelPlayerRow> BuildLeagueRow(Node& parent) {
    return LeagueRowOf(BuildStandingsRow(parent, 108));
}

kit::Piece<online::LeaguePanelPlayerRow> BuildLoneLeagueRow(Node& parent) {
    return LeagueRowOf(BuildLoneStandingsRow(parent));
}

// All the cells are made up front and handed to the component, together with the sprites it can
// put in them. The window is built with a width of 0, so it has no useful width until one is set
// for the prizes it shows.
kit::Piece<online::LeaguePrizeWindow> BuildLeaguePrizeWindow(Node& parent, std::string name, std::string_view ground,
                                                             bool tapToClose) {
    // Given to both the row and the component, so that the layout and any width reckoned from it
    // agree.
    constexpr float kSideSpace = 22;
    Node& window = kit::Picture(parent, std::move(name), ground).Sized({0, 184}).Hidden();
    Node& row = kit::Row(window, "", 160, kSideSpace);
    std::vector<online::LeaguePrizeWindow::Cell> cells;
    for (int i = 0; i < kPrizeCells; ++i) {
        Node& cell = row.AddChild().Sized({156, 160});
        cells.push_back({
            .node = cell,
            .prizeSocket = kit::Icon(cell, "prizeSocket", "icon/gem", 104).At(anchor::kCenter, {0, 28}),
            .prizeText = kit::Text(cell, "prizeText", "", kit::OnCream(42).Heavy())
                             .At(anchor::kCenter, {0, -46})
                             .Sized({164, 60}),
        });
    }
    return window.Add<online::LeaguePrizeWindow>({
        .cells = std::move(cells),
        .moneySprite = &FindSprite("icon/coin"),
        .gemSprite = &FindSprite("icon/gem"),
        .hintboosterSprite = &FindSprite("icon/hammer"),
        .timeBoosterSprite = &FindSprite("icon/second_chance"),
        .guessBoosterSprite = &FindSprite("icon/lucky_spin"),
        .trophySprite = &FindSprite("icon/trophy"),
        .sideSpace = kSideSpace,
        .tapToClose = tapToClose,
    });
}

}  // namespace quorvex::scenes
