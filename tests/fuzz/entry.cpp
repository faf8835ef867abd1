/*
 * Passes each libFuzzer input to the target's Check and defines the helpers that targets share.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "fuzz/fuzz.h"

namespace quorvex::fuzz {

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and size + 1 would reach past its end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace quorvex::fuzz

int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const quorvex::engine::Log silence({}, /*toTerminal=*/false, {});
    quorvex::fuzz::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
