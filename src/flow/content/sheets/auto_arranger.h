#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvex::flow {

/// Suggests board layouts, for a designer to finish by hand.
class AutoArranger {
public:
    /// Lays the blank-separated words out as they are written. A word without room is left out.
    std::string AutoArrange(std::string_view text);

    /// The texts that lost a word.
    std::vector<std::string> errorResults;
};

}  // namespace quorvex::flow
