// The navigation mesh of a 200 m x 200 m town with 200 box buildings (its build
// at scene start), and one frame of 100 agents walking its streets to random
// crossings (a new one on arrival). Reports heap allocations per frame too.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/StepFrames.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/Physics.h"

namespace {
constexpr int kBlocks = 15;        // blocks per side, 13 m apart: 7 m buildings, 6 m streets
constexpr float kSpacing = 13;
constexpr int kBuildings = 200;
constexpr int kAgents = 100;

unsigned next(unsigned& seed) { return seed = seed * 1664525u + 1013904223u; }

// A crossing of two streets, picked from the seed.
engine::Vector3 Crossing(unsigned& seed) {
    auto at = [&] { return -kSpacing * (kBlocks - 1) / 2 - kSpacing / 2 + kSpacing * float(next(seed) % kBlocks); };
    float x = at();
    return {x, 0, at()};
}

void BuildTown() {
    engine::BuildScope scope;
    auto& ground = engine::GameObject::Create("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().size = {200, 1, 200};
    ground.AddComponent<engine::NavMeshWalkable>();
    unsigned seed = 7;
    int made = 0;
    for (int i = 0; i < kBlocks && made < kBuildings; ++i)
        for (int j = 0; j < kBlocks && made < kBuildings; ++j) {
            if (i >= 6 && i <= 8 && j >= 6 && j <= 8) continue;  // a square in the middle
            float height = 4 + float(next(seed) % 17);
            auto& b = engine::GameObject::Create("Building");
            b.transform().localPosition = {-kSpacing * (kBlocks - 1) / 2 + kSpacing * float(i), height / 2,
                                           -kSpacing * (kBlocks - 1) / 2 + kSpacing * float(j)};
            b.AddComponent<engine::BoxCollider>().size = {7, height, 7};
            ++made;
        }
}

// Walks to random crossings, one after the other.
class Wanderer : public engine::Component {
    ENGINE_TYPE(Wanderer)
public:
    unsigned seed = 1;
    engine::NavMeshAgent* agent = nullptr;
    void Update() override {
        if (!agent->hasPath()) agent->SetDestination(Crossing(seed));
    }
};

void TownMeshBuild(benchmark::State& state) {
    engine::Runtime::Start({});
    BuildTown();
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build());
    state.counters["polygons"] = engine::NavMesh::polygonCount();
    engine::Runtime::Shutdown();
}
BENCHMARK(TownMeshBuild)->Unit(benchmark::kMillisecond);

void HundredAgentsFrame(benchmark::State& state) {
    engine::Runtime::Start({});
    BuildTown();
    {
        engine::BuildScope scope;
        unsigned seed = 99;
        for (int i = 0; i < kAgents; ++i) {
            auto& g = engine::GameObject::Create("Walker");
            g.transform().localPosition = Crossing(seed);
            auto& w = g.AddComponent<Wanderer>();
            w.seed = unsigned(i) * 7919u + 1;
            w.agent = &g.AddComponent<engine::NavMeshAgent>();
        }
    }
    bench::StepFrames(state);  // mesh built, every walker under way
    int walking = 0;
    for (auto* agent : engine::GameObject::FindObjectsOfType<engine::NavMeshAgent>())
        walking += agent->velocity().magnitude() > 0.5f;
    state.counters["walking"] = walking;
    engine::Runtime::Shutdown();
}
BENCHMARK(HundredAgentsFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
