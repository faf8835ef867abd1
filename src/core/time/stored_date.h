#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::core {

/// The form of every date kept as text: "2026-03-02T09:00:00", in UTC and whole seconds, whatever the locale.
std::string FormatStoredDate(UtcTime time);

/// Gives nothing for a text that is not a real date in exactly that form.
std::optional<UtcTime> ParseStoredDate(std::string_view text);

void SaveStoredDate(std::string_view key, UtcTime time);

/// Gives nothing when the preference is missing. One that is no date is logged and removed, so it is logged once.
std::optional<UtcTime> LoadStoredDate(std::string_view key);

}  // namespace quorvex::core
