#pragma once

#include <string_view>

#include "flow/content/level_attributes.h"

namespace quorvex::flow {

/// The current language's main level with exactly that id, or else its bonus level, or null.
const LevelAttributes* FindLevel(std::string_view id);

}  // namespace quorvex::flow
