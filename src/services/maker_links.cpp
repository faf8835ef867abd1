/*
 * Reads and parses the links file at each call; malformed JSON throws.
 */
#include "services/maker_links.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::services {

MakerLinks MakerLinks::Load() {
    const auto links = nlohmann::json::parse(engine::ReadAsset("data/maker_links.json"));
    // The order must match the fields of MakerLinks. A missing key gives an empty string.
    return {links.value("privacyPolicy", ""), links.value("termsOfUse", ""), links.value("helpMail", ""),
            links.value("applicationId", "")};
}

}  // namespace quorvex::services
