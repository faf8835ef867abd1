#pragma once

#include <string>

#include "scenes/kit/piece.h"
#include "scenes/kit/theme.h"

namespace quorvex::scenes::kit {

/// Lines up its active children from left to right, and is as wide as they are.
Node& Row(Node& parent, std::string name, float height, float spacing = kGap);
/// Lines up its active children from top to bottom, and is as tall as they are.
Node& Column(Node& parent, std::string name, float width, float spacing = kGap);
/// Rows of `columns` children of one size.
Node& Grid(Node& parent, std::string name, int columns, float width, float spacing = kGap);
/// Empty room in a row or a column, on top of its spacing.
Node& Spacer(Node& parent, float length = 0);

/// A list that fills its parent and scrolls up and down. Its rows go into `list->Content()`, which lines them up.
Piece<ScrollView> ScrollList(Node& parent, std::string name, float spacing = kGap, int columns = 1);

}  // namespace quorvex::scenes::kit
