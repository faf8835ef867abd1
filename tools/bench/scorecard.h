/*
 * Checks figures against upper or lower bounds, prints a line for each and keeps one overall
 * verdict.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace quorvex::bench {

/// Prints each figure beside its target, and remembers whether any missed.
class Scorecard {
public:
    // The bound itself still meets the target, here and in AtLeast.
    void AtMost(double target, std::string_view what, double figure, std::string_view remark = "") {
        Print(what, figure, "at most", target, figure <= target, remark);
    }
    void AtLeast(double target, std::string_view what, double figure, std::string_view remark = "") {
        Print(what, figure, "at least", target, figure >= target, remark);
    }
    bool AllMet() const { return allMet; }

private:
    void Print(std::string_view what, double figure, std::string_view bound, double target, bool met,
               std::string_view remark) {
        // One miss is final; later figures that meet their targets cannot undo it.
        allMet = allMet && met;
        fmt::print("{:<40} {:8.2f}  {:>8} {:<4} {:<6}  {}\n", what, figure, bound, target, met ? "met" : "MISSED",
                   remark);
        // Shows each line at once, even when output goes to a pipe.
        std::fflush(stdout);
    }

    // A card without figures counts as met.
    bool allMet = true;
};

}  // namespace quorvex::bench
