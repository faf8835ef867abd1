#pragma once

#include <ctime>

namespace quorvex::bench {

/// The time that this thread, or the whole process, has spent on a processor. Unlike the wall clock it stands still
/// while other programs have their turn.
inline double CpuMilliseconds(clockid_t whose = CLOCK_THREAD_CPUTIME_ID) {
    timespec time{};
    clock_gettime(whose, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace quorvex::bench
