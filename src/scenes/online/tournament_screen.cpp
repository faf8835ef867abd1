/*
 * Assembles the tournament's scoreboard tab, its two result popups and its manager on one layer.
 * BuildScoreboardTab supplies the header, which takes the title and the timer, and the body, which
 * takes the list and its controller. The win and lose popups share BuildResultWindow and differ in
 * what they add below the rank. The manager is added last, since it refers to the tab, which in
 * turn refers to the controller and both popups. Gift boxes are described once, in the manager's
 * intervals, and the list's rows reach them through the ItemGiftBox callback.
 */
#include "scenes/online/tournament_screen.h"

#include "online/tournament/tournament_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/online/scoreboard.h"

namespace quorvex::scenes {
namespace {

using online::TournamentManager;

constexpr float kHeaderHeight = 596;

// Both ranks belong to the range: (1, 1) is first place alone, and (4, 10) is seven places that
// share one box. The open box is the same for every range.
TournamentManager::GiftBoxInterval GiftBox(int minRank, int maxRank, std::string_view sprite) {
    return {minRank, maxRank, &FindSprite(sprite), &FindSprite("league/gift_open")};
}

// Goes through the manager's instance at the time of the call, so a TournamentManager must exist
// by then. A rank for which it finds no interval gives null instead of a sprite.
const Sprite* ItemGiftBox(int rank) {
    const auto* interval = TournamentManager::Instance()->FindGiftBox(rank);
    return interval ? interval->itemGiftBoxSprite : nullptr;
}

online::TournamentTimer& BuildTimer(Node& header) {
    const auto clock = kit::Counter(header, "tournamentTimer", "icon/clock", kit::Plus::Without, {480, 88});
    clock.node.At(anchor::kBottom, {14, 70});
    return clock.node.Add<online::TournamentTimer>({clock.label.Named("timerText").Colored(kit::kPaleGold)});
}

struct ResultParts {
    Node &veil, &window;
    kit::Piece<Image> picture;
    kit::Piece<Label> rankText;
};

ResultParts BuildResultWindow(Node& layer, std::string name, const kit::Words& title, std::string_view sprite) {
    Node& veil = kit::Veil(layer, std::move(name)).Hidden();
    Node& window = kit::Window(veil, "", title, kit::Violet);
    // The veil is the parent and is what hides the popup, so the window itself has to be on
    // already; showing the veil then shows both.
    window.SetActive(true);
    const auto picture = kit::Illustration(window, sprite);
    Node& row = kit::SettingRow(window, "", "icon/trophy", LocalizationContents::YOUR_RANK);
    const auto rank = kit::Text(row, "rankText", "", kit::OnCream(kit::kTile).Heavy().Right());
    return {veil, window, picture, rank.Sized({172, 90}).At(anchor::kRight, {-122, 0})};
}

// The button carries its own component, so the popups that call this are not given the button.
void AddCollectButton(Node& window, LocalizationContents label) {
    kit::Button(window, "collectButton", label, kit::Green, {480, 180})
        .GetNode()
        .Add<online::TournamentResultPopupButton>();
}

online::TournamentResultWinPopup& BuildWinPopup(Node& layer) {
    const auto result =
        BuildResultWindow(layer, "TournamentResultWinPopup", LocalizationContents::YOU_WON, "league/gift_open");
    Node& row = kit::SettingRow(result.window, "", "icon/gift", LocalizationContents::YOUR_PRIZE);
    const auto prize = kit::Text(row, "prizeText", "", kit::Gilded(kit::kTile).Right());
    AddCollectButton(result.window, LocalizationContents::CLAIM);
    // The veil starts hidden, so with playOnEnable the confetti begins when the popup is shown and
    // not when the scene is built.
    kit::ConfettiRain(result.veil)->settings.playOnEnable = true;
    return result.veil.Add<online::TournamentResultWinPopup>({
        .window = {.popup = result.window},
        .rankText = result.rankText,
        .prizeText = prize.Sized({172, 90}).At(anchor::kRight, {-122, 0}),
        .giftBoxImage = result.picture,
    });
}

online::TournamentResultLosePopup& BuildLosePopup(Node& layer) {
    const auto result =
        BuildResultWindow(layer, "TournamentResultLosePopup", LocalizationContents::TIME_UP, "picture/level_lost");
    // Starts empty and goes to the popup as its loseText, unlike the title, whose words are fixed
    // here.
    const auto loseText = kit::Paragraph(result.window, "", "loseText");
    AddCollectButton(result.window, LocalizationContents::CONTINUE);
    return result.veil.Add<online::TournamentResultLosePopup>(
        {.window = {.popup = result.window}, .rankText = result.rankText, .loseText = loseText});
}

}  // namespace

void BuildTournamentScreen(Node& root) {
    Node& layer = kit::Layer(root, "", kit::order::kPanels);
    const auto [tab, header, body] = BuildScoreboardTab(layer, "TournamentTab", kHeaderHeight);
    kit::Icon(header, "", "picture/level_won", 420).At(anchor::kTop, {0, -204});
    kit::Text(header, "title", LocalizationContents::TOURNAMENT, kit::Outlined(kit::kTitle))
        .Sized({680, 110})
        .At(anchor::kBottom, {0, 176});

    // The callbacks are plain functions with no captured state, so the list can be built before
    // the manager exists.
    auto& list = body.Add<online::TournamentListController>({
        .list = BuildScoreboardList(body, "TournamentItem",
                                    {.onProfileSaved = TournamentManager::ShowTournament, .findGiftBox = ItemGiftBox},
                                    LocalizationContents::ERROR_WARNING),
        .waitText = BuildScoreboardNotice(body, "waitText", LocalizationContents::TOURNAMENT_WAIT),
        .tournamentTimer = BuildTimer(header),
    });
    layer.Add<TournamentManager>({
        .giftBoxIntervals = {GiftBox(1, 1, "league/gift_coral"), GiftBox(2, 2, "league/gift_violet"),
                             GiftBox(3, 3, "league/gift_blue"), GiftBox(4, 10, "league/gift_pink")},
        .tournamentTab = tab.Add<online::TournamentTab>({.tournamentListController = list,
                                                         .tournamentResultWinPopup = BuildWinPopup(layer),
                                                         .tournamentResultLosePopup = BuildLosePopup(layer)}),
    });
}

}  // namespace quorvex::scenes
