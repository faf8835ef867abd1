#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// Fills a column of a window with the controls of ShowMoney; the effects play over the whole stage.
void BuildMoneyShowcase(Node& page, Node& root);

}  // namespace quorvex::devtools
