#pragma once
// Times whole frames of the running engine in steady state, and reports the heap
// allocations per frame. Needs bench/CountAllocations.h in the same program.
#include <benchmark/benchmark.h>

#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"

namespace bench {

// Runs `warmUp` frames first (starts, first paths, caches), then one frame per iteration.
inline void StepFrames(benchmark::State& state, int warmUp = 120) {
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < warmUp; ++i) rt.Step(1.0 / 60);
    long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations.load() - before) / double(frames ? frames : 1);
}

}  // namespace bench
