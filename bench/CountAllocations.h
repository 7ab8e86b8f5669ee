#pragma once
// Counts heap allocations in a benchmark program: include it in exactly one
// source file of the program, and read `allocations` before and after. It also
// keeps the bytes in use and their high-water mark (`ResetPeak` starts a new one).
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counting allocations means replacing the global operators; the compiler cannot
// see that they pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long long> allocations{0};
inline std::atomic<long long> liveBytes{0};  // heap bytes held through operator new
inline std::atomic<long long> peakBytes{0};  // the most `liveBytes` has been since the last ResetPeak

// When set, called on every allocation (a benchmark's tracer of where they come from).
inline void (*onAllocation)() = nullptr;

// Starts a new high-water mark from the bytes held now.
inline void ResetPeak() { peakBytes.store(liveBytes.load()); }

inline void NoteBytes(long long delta) {
    const long long now = liveBytes.fetch_add(delta, std::memory_order_relaxed) + delta;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
}  // namespace bench

void* operator new(std::size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::onAllocation) bench::onAllocation();
    if (void* p = std::malloc(n ? n : 1)) {
        bench::NoteBytes(static_cast<long long>(malloc_usable_size(p)));
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    if (p) bench::NoteBytes(-static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
