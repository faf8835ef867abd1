#pragma once

#include "engine/engine.h"

// The online screens that the menu does not open, each behind a button on a bare stage.
namespace quorvex::devtools {

void BuildTournamentScene(Node& root);
void BuildLeaderboardScene(Node& root);
void BuildProfileEditorScene(Node& root);

}  // namespace quorvex::devtools
