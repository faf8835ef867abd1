/*
 * Builds the league page: a ground that holds a header and the table, with a prize bubble, a claim
 * window and a waiting overlay above them. The helpers make pieces that start hidden.
 * BuildLeaguePage creates first what other parts hang on, then hands everything to one LeaguePanel
 * component. That component and the result overlay belong to the page's own node, not to the
 * ground, because the ground starts hidden and would take them with it.
 */
#include "scenes/online/league_page.h"

#include "menus/avatar/common_avatar.h"
#include "menus/pages/tab_page.h"
#include "online/league/screens/league_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/online/league_pieces.h"
#include "scenes/online/standings.h"
#include "scenes/online/tier_badge.h"
#include "scenes/online/waiting_screen.h"

namespace quorvex::scenes {
namespace {

constexpr float kHeaderHeight = 596;

kit::Piece<Label> BuildNotice(Node& body) {
    const auto notice = kit::Text(body, "descriptionText", "", kit::Quiet(52).Wrapped().Top()).Sized({680, 220});
    // A child of the text that stands on its upper edge, so it moves, shows and hides with the
    // notice.
    kit::Picture(notice, "", "picture/message").Pivoted(anchor::kBottom).At(anchor::kTop, {0, kit::kGap});
    // High enough to clear the podium on the ground below.
    return notice.At(anchor::kCenter, {0, -120}).Hidden();
}

// With its pivot on the right, the bubble is placed by the edge that carries the tail: a wider
// bubble grows to the left and the tail stays where it points. This is the one prize window on the
// page that is built to close on a tap.
online::LeaguePrizeWindow& BuildPrizeBubble(Node& panel) {
    const auto bubble = BuildLeaguePrizeWindow(panel, "leaguePrizeWindow", "ui/speech", true).Pivoted(anchor::kRight);
    kit::Picture(bubble, "tail", "ui/speech_tail").Turned(90).At(anchor::kRight, {6, 0});
    // Beside the lowest row it reaches over the tab bar.
    bubble.GetNode().Add<Canvas>(kit::order::kMenu + 1);
    return *bubble;
}

// The component and the hidden state are on the veil, so showing that one node brings up the
// dimming and the window together. The prize window inside starts hidden on its own and has to be
// shown separately.
online::LeagueClaimWindow& BuildClaimWindow(Node& panel) {
    Node& veil = kit::Veil(panel, "LeagueClaimWindow").Hidden();
    Node& window = kit::Window(veil, "", LocalizationContents::LEAGUES_TITLE, kit::Violet);
    // The window itself is switched on here, which leaves the veil alone to decide whether it is
    // seen.
    window.At(anchor::kCenter, {0, 40}).SetActive(true);

    Node& card = kit::Picture(window, "", "picture/backdrop");
    const auto badge = BuildTierBadge(card, "tierBadge", TierName::Shown).At(anchor::kCenter, {0, 44});
    badge.GetNode().scale = Vec2{0.86f};
    // The lone row stretches to the width of this place and is 126 high, so 134 leaves 4 above and
    // below it.
    Node& rowPlace = window.AddChild("playerRow").Sized({kit::kContentWidth, 134});
    const auto description = kit::Paragraph(window, "");
    const auto prizes = BuildLeaguePrizeWindow(window, "prizeWindow", "ui/card_inset");
    const auto button = kit::Button(window, "claimButton", "", kit::Green, {480, 180});
    return veil.Add<online::LeagueClaimWindow>({.tierBadge = badge,
                                                .playerRow = BuildLoneLeagueRow(rowPlace),
                                                .claimButton = button,
                                                .claimButtonText = kit::LabelOf(button),
                                                .description = description,
                                                .prizeWindow = prizes});
}

// Three sorting orders keep the parts apart: the veil at kTutorial - 2, the light at kTutorial - 1
// and the badges at the overlay's own kTutorial. The light and the bursts are children of the
// second badge, so they move and hide with it. Keep the three orders distinct, or the light may
// cover the badge or sink under the veil.
online::LeaguePromotionDemotion& BuildResultOverlay(Node& page) {
    Node& overlay = kit::Layer(page, "LeaguePromotionDemotion", kit::order::kTutorial).Hidden();
    // Starts fully transparent, so showing the overlay does not dim the page until the veil is
    // faded in.
    const auto veil = kit::Veil(overlay, "bg").Faded(0);
    veil.GetNode().Add<Canvas>(kit::order::kTutorial - 2);
    // The scale also stretches offsets inside the stage: the prize window at -450 ends up 60 - 1.3
    // * 450 = -525 from the middle of the overlay.
    Node& stage = overlay.AddChild().At(anchor::kCenter, {0, 60});
    stage.scale = Vec2{1.3f};
    const auto first = BuildTierBadge(stage, "firstShow", TierName::Shown);
    const auto second = BuildTierBadge(stage, "secondShow", TierName::Shown);
    // The light goes with the new badge, but lies behind it.
    Node& light = kit::Layer(second, "", kit::order::kTutorial - 1);
    kit::Rays(light, 900).Colored(kit::kPaleGold).Faded(0.55f);
    kit::Glow(light, Vec2{620}, 0.8f);
    return overlay.Add<online::LeaguePromotionDemotion>({
        .firstShow = first,
        .secondShow = second,
        .bg = veil,
        .prizeWindow = BuildLeaguePrizeWindow(stage, "prizeWindow", "ui/card").At(anchor::kCenter, {0, -450}),
        .shineEffects = {kit::SparkleBurst(second, "sparkles", 300), kit::ConfettiBurst(second)},
    });
}

}  // namespace

PageEnds BuildLeaguePage(menus::TabPage& page) {
    // No podium is asked of the ground, since the page puts its own into the body below.
    Node& panel = BuildStandingsGround(page.GetNode(), "LeaguePanel", false);
    // Cuts off what reaches past the panel, such as the header's stage, which extends 200 above
    // the header.
    panel.Add<Mask>();
    Node& safe = kit::SafeArea(panel, "");
    // Begins at 606, which is the header's 596 plus the 10 by which its trim hangs below it.
    Node& body = safe.AddChild().Stretch({.bottom = kPageBottom, .top = kHeaderHeight + 10});
    // On the body, whose end rises with the tab bar where a cut-out makes it taller: the podium stays behind the
    // list's rows, and never shows between the list and the bar.
    BuildEmptyPodium(body, kit::kGroupGap);
    const auto rows = BuildStandingsList(
        body, "playerRows", [](Node& parent) -> Node& { return BuildLeagueRow(parent); }, 0.25f);

    Node& header = BuildStandingsHeader(safe, kHeaderHeight);
    const auto avatarButton = kit::TouchArea(header, "avatarButton", Vec2{150}).At(anchor::kBottomLeft, {110, 104});
    const auto avatar = kit::Avatar(kit::FaceOf(avatarButton), "commonAvatar", 180);

    auto& prizeBubble = BuildPrizeBubble(panel);
    auto& claimWindow = BuildClaimWindow(panel);
    auto& resultOverlay = BuildResultOverlay(page.GetNode());
    // Added to the panel after the safe area and the windows, so it lies over them. It leaves the
    // top 320 and the tab bar uncovered.
    Node& waiting = panel.AddChild().Stretch({.bottom = kTabBarHeight, .top = 320});
    // The fields are evaluated from top to bottom, and several of them create nodes, so their
    // order is also the order of the children. The notice joins the body after the podium and the
    // list and thus lies over both.
    page.GetNode().Add<online::LeaguePanel>({
        .tabPage = page,
        .panel = panel,
        .playerRows = rows,
        .leaguePanelTopLabel =
            BuildTierBadge(header, "leaguePanelTopLabel", TierName::Shown).At(anchor::kTop, {0, -204}),
        .leaguePanelClock = BuildLeagueClock(header, "leaguePanelClock", "ui/pill", {360, 84}, kit::kCounter)
                                .At(anchor::kBottom, {0, 70}),
        .descriptionText = BuildNotice(body),
        .leaguePrizeWindow = prizeBubble,
        .claimWindow = claimWindow,
        .leaguePromotionRelegation = resultOverlay,
        .leagueLoadingScreen = BuildWaitingOverlay(waiting),
        .backButton = kit::SquareButton(header, "backButton", "icon/back").At(anchor::kTopLeft, {102, -102}),
        .avatarButton = avatarButton,
        .infoButton = kit::SquareButton(header, "infoButton", "icon/info").At(anchor::kTopRight, {-102, -102}),
        .commonAvatar = avatar.node.Add<menus::CommonAvatar>({avatar.portrait, avatar.frame}),
    });
    // These are the two nodes whose lower ends were set by the tab bar, returned so that the
    // caller can raise them when the bar is taller.
    return {body, waiting};
}

}  // namespace quorvex::scenes
