/*
 * Builds the small league bar as an outer node that stays active and an inner panel that starts
 * inactive. The component sits on the outer node and is handed the panel with the pieces in it.
 * The button covers the whole bar, and the badge, text, arrows and clock lie on its face; the
 * waiting overlay is added after them to cover them.
 */
#include "scenes/online/league_bar.h"

#include "online/league/screens/league_small_menu_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/online/league_pieces.h"
#include "scenes/online/tier_badge.h"
#include "scenes/online/waiting_screen.h"

namespace quorvex::scenes {

Node& BuildLeagueBar(Node& page) {
    constexpr Vec2 kSize{792, 142};
    Node& bar = page.AddChild("LeagueSmallMenuPanel").Sized(kSize);
    Node& panel = kit::Group(bar, "");
    panel.SetActive(false);
    const auto button = kit::TouchArea(panel, "barBGButton", kSize);
    // The panel's face lies above its lip and its shadow.
    Node& face = kit::Panel(kit::FaceOf(button), "", kSize).GetNode().AddChild().Stretch({6, 30, 6, 6});

    const auto badge = BuildTierBadge(face, "tierBadge").Sized({196, 150}).At(anchor::kLeft, {36, 4});
    // Starts 0 wide and, with its pivot on the left, grows rightwards from 140. On the 780 wide
    // face the narrow width ends at 444, where the arrow begins (440), while the wide one runs to
    // 750, across the places of both arrow and clock.
    const auto text = kit::Text(face, "descriptionText", "", kit::Outlined(40).Left().Wrapped());
    text.Sized({0, 96}).Pivoted(anchor::kLeft).At(anchor::kLeft, {140, 0});
    // Both arrows take the same place, so they must not show together.
    const auto arrow = [&face](std::string name, std::string_view sprite) {
        return kit::Icon(face, std::move(name), sprite, 56).At(anchor::kRight, {-312, 0}).Hidden();
    };
    bar.Add<online::LeagueSmallMenuPanel>({
        .panel = panel,
        .barBGButton = button,
        .tierBadge = badge,
        .descriptionText = text,
        .narrowTextWidth = 304,
        .wideTextWidth = 610,
        .upArrow = arrow("upArrow", "league/arrow_up"),
        .downArrow = arrow("downArrow", "league/arrow_down"),
        .clock = BuildLeagueClock(face, "clock", "ui/well", {264, 68}, 32).At(anchor::kRight, {-150, 0}),
        .leagueLoadingScreen = BuildWaitingOverlay(panel.AddChild().Stretch({.bottom = 24}), 80),
    });
    return bar;
}

}  // namespace quorvex::scenes
