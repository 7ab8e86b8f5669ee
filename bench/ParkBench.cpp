// The theme park as the child finds it: one frame with its animals wandering and
// the car driving itself round its targets (the character standing at the start),
// and the navigation mesh the scene builds from its grass, trees and rides when it
// starts. Reports heap allocations per frame and the mesh's polygons.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Startup.h"
#include "bench/StartScene.h"
#include "bench/StepFrames.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

bool StartPark(benchmark::State& state) {
    Startup::Options options;
    options.scene = "WalkScene";
    options.seed = 7;
    options.clock = "2026-05-04T09:30:00";
    return bench::StartScene(state, options);
}

void ParkFrame(benchmark::State& state) {
    if (!StartPark(state)) return;
    bench::StepFrames(state, 600);  // ten seconds in: the animals are off on their first walks
    int moving = 0;
    for (auto* agent : engine::GameObject::FindObjectsOfType<engine::NavMeshAgent>())
        moving += agent->velocity().magnitude() > 0.1f;
    state.counters["agents_moving"] = moving;
    engine::Runtime::Shutdown();
}
BENCHMARK(ParkFrame)->Unit(benchmark::kMicrosecond);

void ParkNavMeshBuild(benchmark::State& state) {
    if (!StartPark(state)) return;
    engine::Runtime::Get().Step(1.0 / 60);
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build());
    state.counters["polygons"] = engine::NavMesh::polygonCount();
    engine::Runtime::Shutdown();
}
BENCHMARK(ParkNavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
