// One fixed physics step of a town: a 200 x 200 ground, 100 still buildings and
// 300 bodies (crates, balls and capsule people) on the ground. "Settled" lets the
// bodies at rest fall asleep as they would in play; "Awake" keeps every body
// moving each step (the worst case). Reports heap allocations per step.
#include <benchmark/benchmark.h>

#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr int kBodies = 300, kBuildings = 100;

std::vector<engine::Rigidbody*> BuildTown() {
    using namespace engine;
    RuntimeOptions options;
    options.seed = 1;
    Runtime::Start(options);
    auto& ground = GameObject::Create("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>().size = {200, 1, 200};
    for (int i = 0; i < kBuildings; ++i) {
        auto& b = GameObject::Create("Building");
        b.transform().localPosition = {float(i % 10) * 20 - 95, 5, float(i / 10) * 20 - 95};
        b.AddComponent<BoxCollider>().size = {8, 10, 8};
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        auto& g = GameObject::Create("Body");
        g.transform().localPosition = {float(i % 20) * 10 - 99 + 5, 0.6f, float(i / 20) * 12 - 90 + 5};
        if (i % 3 == 0) g.AddComponent<BoxCollider>();
        else if (i % 3 == 1) g.AddComponent<SphereCollider>();
        else g.AddComponent<CapsuleCollider>().direction = 1;
        if (i % 3 == 2) g.transform().localPosition.y = 1.05f;
        bodies.push_back(&g.AddComponent<Rigidbody>());
    }
    return bodies;
}

void Step(benchmark::State& state, bool awake) {
    auto bodies = BuildTown();
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 250; ++i) rt.Step(0.02);  // five seconds: everything has landed
    long long before = bench::allocations.load(), steps = 0;
    int turn = 0;
    for (auto _ : state) {
        if (awake) {
            state.PauseTiming();
            ++turn;
            for (auto* b : bodies) b->SetVelocity({turn % 2 ? 0.5f : -0.5f, 0, 0});
            state.ResumeTiming();
        }
        rt.Step(0.02);  // one frame of exactly one fixed step
        ++steps;
    }
    int sleeping = 0;
    for (auto* b : bodies) sleeping += b->IsSleeping();
    state.counters["sleeping"] = sleeping;
    state.counters["allocs_per_step"] = double(bench::allocations.load() - before) / double(steps);
    engine::Runtime::Shutdown();
}

void TownStepSettled(benchmark::State& state) { Step(state, false); }
void TownStepAwake(benchmark::State& state) { Step(state, true); }
BENCHMARK(TownStepSettled)->Unit(benchmark::kMicrosecond);
BENCHMARK(TownStepAwake)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
