#pragma once

#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size);

namespace quorvex::fuzz {

/// Each target defines this. Nothing lasts from one call to the next, so any finding replays from its input alone.
/// An exception that gets out is a finding too.
void Check(std::string_view input);

/// Aborts, naming the promise, unless it holds.
void Require(bool holds, std::string_view promise);

/// What `read` gives, or nothing when it refuses its input in the way that its callers expect.
template <typename Refusal = std::exception, typename Read>
std::optional<std::invoke_result_t<Read>> Accepted(Read read) {
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

/// Removes the text up to and including the first separator, and gives what stood before that.
std::string_view TakeUntil(std::string_view& text, char separator);

}  // namespace quorvex::fuzz
