#pragma once

#include "online/standings/standings_list.h"
#include "online/standings/standings_row.h"
#include "scenes/kit/piece.h"

namespace quorvex::scenes {

/// What a table lies on. It fills its parent and starts hidden. An empty podium shows through while the table is
/// short, unless the screen has a podium of its own or places one itself.
Node& BuildStandingsGround(Node& parent, std::string name, bool emptyPodium = true);

/// The empty podium seen while a table is short, as it is at the start of a season: its foot is `lift` above the bottom
/// of `parent`, which lies under the table.
Node& BuildEmptyPodium(Node& parent, float lift);

/// A small stage across the top of its parent. It reaches up behind the display's cut-out.
Node& BuildStandingsHeader(Node& parent, float height);

struct StandingsRowParts {
    Node& node;
    kit::Piece<online::StandingsRow> row;
    /// For what a table adds: on the avatar, and to the left of the score.
    Node &avatar, &besideScore;
};

/// A row of a table: it spans its parent, less the margins, and holds a gift. `extraWidth` is the width of
/// `besideScore`.
StandingsRowParts BuildStandingsRow(Node& parent, float extraWidth = 0);
/// A row alone in a window, as wide as its parent. It shows no gift, since the window shows the prize, and nothing
/// that is added beside the score.
StandingsRowParts BuildLoneStandingsRow(Node& parent);

/// A list that fills its parent, for rows that the template makes with BuildStandingsRow.
kit::Piece<online::StandingsList> BuildStandingsList(Node& parent, std::string name, Template<Node> rowTemplate,
                                                     float pinFadeShare = 0);

}  // namespace quorvex::scenes
