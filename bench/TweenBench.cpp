// One frame of 1,000 objects each following a five-waypoint path tween
// (yoyo without end, facing ahead, a waypoint callback). Reports heap
// allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace {
constexpr int kCount = 1000;

void PathTweenFrame(benchmark::State& state) {
    engine::Runtime::Start({});
    long long waypoints = 0;
    for (int i = 0; i < kCount; ++i) {
        auto& t = engine::GameObject::Create("walker").transform();
        float x = float(i % 40), z = float(i / 40);
        t.localPosition = {x, 0, z};
        engine::Tween::Path(t, {{x + 1, 0, z + 1}, {x + 2, 1, z}, {x + 3, 0, z + 1}, {x + 4, 0, z}, {x + 5, 1, z + 1}},
                            1.5f + float(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad)
            .SetLookAt(0.1f)
            .OnWaypointChange([&waypoints](int) { ++waypoints; });
    }
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 120; ++i) rt.Step(1.0 / 60);  // every path started: steady state
    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations.load() - before) / double(frames);
    state.counters["waypoints_per_frame"] = double(waypoints) / double(frames + 120);
    state.counters["ns_per_tween"] =
        benchmark::Counter(double(kCount) * double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Shutdown();
}
BENCHMARK(PathTweenFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
