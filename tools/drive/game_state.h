#pragma once

#include <nlohmann/json.hpp>

namespace quorvex::drive {

/// The current application's game as the `state` command tells it. Asking changes nothing.
nlohmann::ordered_json ReportState();

}  // namespace quorvex::drive
