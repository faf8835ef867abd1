#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// A global, because operator new has nowhere else to count.
thread_local std::size_t allocations = 0;

}  // namespace

// The sanitizers bring their own operators, and a build with them is not one to measure.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif

std::size_t quorvex::bench::AllocationsSoFar() {
    return allocations;
}
