#pragma once
// Counts heap allocations in a benchmark program: include it in exactly one
// source file of the program, and read `allocations` before and after.
#include <atomic>
#include <cstdlib>
#include <new>

// Counting allocations means replacing the global operators; the compiler cannot
// see that they pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long long> allocations{0};
}

void* operator new(std::size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
