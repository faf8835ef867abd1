#pragma once

#include <cstddef>

namespace quorvex::bench {

/// How often this thread has asked `new` for memory.
std::size_t AllocationsSoFar();

}  // namespace quorvex::bench
