#pragma once

#include <nlohmann/json.hpp>

namespace quorvex::drive {

/// The level being played, or null.
nlohmann::ordered_json ReportLevel();

}  // namespace quorvex::drive
