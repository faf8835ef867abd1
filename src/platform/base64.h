#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvex::platform {

/// The standard alphabet, padded.
std::string EncodeBase64(std::string_view bytes);

/// The alphabet that is safe in addresses and tokens, without padding.
std::string EncodeBase64Url(std::string_view bytes);

/// Reads either form. Gives nothing for a text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace quorvex::platform
