#pragma once

#include <string_view>
#include <utility>

namespace quorvex::engine {

/// Logs the exception being handled and counts it against the running application.
void ReportFault(std::string_view where) noexcept;

/// Runs game code so that an exception ends only that call.
template <typename Call>
void Guarded(std::string_view where, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        ReportFault(where);
    }
}

}  // namespace quorvex::engine
