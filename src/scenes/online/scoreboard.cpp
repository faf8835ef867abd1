/*
 * Builds what the tournament and leaderboard screens have in common: a closable tab with a header,
 * a hidden notice and a list of rows. The tab comes first, its body is then given to
 * BuildScoreboardList, and the setup that returns is for the caller's own list controller.
 */
#include "scenes/online/scoreboard.h"

#include "core/ui/elements/close_tab_button.h"
#include "scenes/kit/kit.h"
#include "scenes/online/standings.h"

namespace quorvex::scenes {

ScoreboardParts BuildScoreboardTab(Node& layer, std::string name, float headerHeight, bool emptyPodium) {
    Node& tab = BuildStandingsGround(layer, std::move(name), emptyPodium);
    Node& safe = kit::SafeArea(tab, "");
    // The extra 10 clears the half of the header's trim that hangs below it.
    Node& body = safe.AddChild().Stretch({.top = headerHeight + 10});
    Node& header = BuildStandingsHeader(safe, headerHeight);
    kit::RoundCloseButton(header).At(anchor::kTopRight, {-102, -102}).GetNode().Add<core::CloseTabButton>();
    return {tab, header, body};
}

Node& BuildScoreboardNotice(Node& parent, std::string name, const kit::Words& words) {
    return kit::Text(parent, std::move(name), words, kit::Outlined(52).Wrapped()).Sized({860, 200}).Hidden();
}

online::ScoreboardListController::Setup BuildScoreboardList(Node& body, std::string itemName,
                                                            online::ScoreboardItem::Setup item,
                                                            const kit::Words& error) {
    // The name and the setup are captured by copy because the list keeps this function after
    // BuildScoreboardList has returned. It is mutable since each call writes the new row into its
    // own copy of item before passing that on.
    const auto list = BuildStandingsList(body, "list", [itemName, item](Node& parent) mutable -> Node& {
        const StandingsRowParts row = BuildStandingsRow(parent);
        row.node.name = itemName;
        // The gift is only a picture here, and a touch on it is one on the row.
        row.row->RewardButton().SetEnabled(false);
        // Makes the whole row a button.
        row.node.Add<Button>().smallestTouchArea = kit::kTouchArea;
        item.row = row.row;
        row.node.Add<online::ScoreboardItem>(item);
        return row.node;
    });
    // The canvas group is on the list alone, so fading the list leaves the error text as it is.
    return {.list = list,
            .canvasGroup = list.GetNode().Add<CanvasGroup>(),
            .errorText = BuildScoreboardNotice(body, "errorText", error)};
}

}  // namespace quorvex::scenes
