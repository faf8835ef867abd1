/*
 * Holds two page addresses as inline constants, one definition shared by all that include it.
 */
#pragma once

#include <string_view>

namespace quorvex::services {

inline constexpr std::string_view kTermsOfUseUrl = "https://quorvex.example/terms";
inline constexpr std::string_view kPrivacyPolicyUrl = "https://quorvex.example/privacy";

}  // namespace quorvex::services
