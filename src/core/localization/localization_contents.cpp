/*
 * Translates text keys to names and back by their position in kTextKeyNames, so that JSON holds
 * names instead of numbers; the table must list the names in the order of the enum's values.
 */
#include "core/localization/localization_contents.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace quorvex::core {

std::string_view NameOf(LocalizationContents key) {
    return kTextKeyNames.at(static_cast<std::size_t>(key));
}

std::optional<LocalizationContents> FindTextKey(std::string_view name) {
    const auto found = std::ranges::find(kTextKeyNames, name);
    if (found == kTextKeyNames.end()) return std::nullopt;
    return static_cast<LocalizationContents>(found - kTextKeyNames.begin());
}

void to_json(nlohmann::json& json, LocalizationContents key) {
    json = NameOf(key);
}

void from_json(const nlohmann::json& json, LocalizationContents& key) {
    const auto found = FindTextKey(json.get<std::string>());
    // Throws before the assignment, so the caller's key keeps its value when the name is unknown.
    if (!found) throw std::runtime_error(json.dump() + " is not a text key");
    key = *found;
}

}  // namespace quorvex::core
