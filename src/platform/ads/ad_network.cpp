/*
 * Names ad formats from a table in the enum's order; other values throw std::out_of_range.
 */
#include "platform/ads/ad_network.h"

#include <array>

namespace quorvex::platform {

std::string_view NameOf(AdFormat format) {
    constexpr std::array kNames{"Banner", "Interstitial", "Rewarded", "AppOpen"};
    return kNames.at(static_cast<std::size_t>(format));
}

}  // namespace quorvex::platform
