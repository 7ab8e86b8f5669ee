#pragma once
// Starts a scene of the app headless for a benchmark, or marks the benchmark skipped
// with the reason.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Startup.h"

namespace bench {

inline bool StartScene(benchmark::State& state, const Startup::Options& options) {
    std::string error;
    if (Startup::Start(options, &error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// `scene` with the benchmarks' usual seed.
inline bool StartScene(benchmark::State& state, const std::string& scene) {
    Startup::Options options;
    options.scene = scene;
    options.seed = 7;
    return StartScene(state, options);
}

}  // namespace bench
