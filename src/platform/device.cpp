#include "platform/device.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvex::platform {
namespace {

/// The languages that write a decimal comma in their default region, such as Germany for German.
constexpr auto kDecimalCommaLanguages = std::to_array<std::string_view>(
    {"af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
     "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "nb", "nl",
     "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tk", "tr", "uk", "uz", "vi"});

}  // namespace

char Device::DecimalSeparator() const {
    return std::ranges::find(kDecimalCommaLanguages, Language()) != kDecimalCommaLanguages.end() ? ',' : '.';
}

}  // namespace quorvex::platform
