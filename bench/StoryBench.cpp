// The stories' costs: one fixed physics step of a stone's burst (six parts
// flying apart as bodies), and one frame of a path story (the entry walk along
// eight waypoints, facing the path). Reports heap allocations per step/frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/CountAllocations.h"
#include "character/PlayerAniController.h"
#include "character/stories/MoveItemTyran6.h"
#include "character/stories/MovePrologue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace {
constexpr int kParts = 6;
constexpr int kStepsPerBurst = 200;   // 4 s of steps, before the parts are destroyed

// Lays the parts out in two rows of three: part 4 gets x = 0.4 * 1 - 0.4 = 0 and y = 0.3 + 0.45 *
// 1 = 0.75.
engine::GameObject& BuildStone() {
    auto& root = engine::GameObject::Create("Stone");
    for (int i = 0; i < kParts; ++i)
        engine::CreatePrimitive("Part" + std::to_string(i), engine::PrimitiveType::Box, &root.transform(),
                                {0.4f * float(i % 3) - 0.4f, 0.3f + 0.45f * float(i / 3), 0}, {0.4f, 0.4f, 0.4f});
    // The ground has no parent, so it is not part of the returned stone and destroying the stone's
    // owner does not reach it; the sweep in `burst` does.
    engine::CreatePrimitive("Ground", engine::PrimitiveType::Box, nullptr, {0, -0.5f, 0}, {20, 1, 20});
    return root;
}

// The library may call this function several times while it settles on an iteration count, so each
// call starts and shuts down its own runtime and `member` begins null.
void StoneBurstStep(benchmark::State& state) {
    engine::Runtime::Start({});
    engine::Templates::Register("Bench/Stone", BuildStone);
    auto& rt = engine::Runtime::Get();
    float step = engine::Time::fixedDeltaTime();
    MoveItemTyran6* member = nullptr;
    // Clears the last burst, steps once, then builds a new stone, sets it off and steps again, so
    // the first step after `Burst` stays out of the measured loop.
    auto burst = [&] {
        if (member) engine::Destroy(&member->gameObject());
        for (engine::GameObject* g : engine::AllObjects())
            if (g->name != "Bench") engine::Destroy(g);
        rt.Step(step);
        {
            engine::BuildScope scope;
            member = &engine::GameObject::Create("MoveItemTyran6").AddComponent<MoveItemTyran6>();
        }
        member->Stone = engine::Templates::Instantiate("Bench/Stone", &member->transform());
        member->Burst();
        rt.Step(step);
    };
    burst();
    // Read after the first burst, whose allocations therefore do not count; `rebuilt` gathers
    // those of the later ones.
    long long before = bench::allocations.load(), steps = 0, rebuilt = 0;
    for (auto _ : state) {
        // True at steps 199, 399 and so on, so the parts are replaced before they have run their
        // time.
        if (steps % kStepsPerBurst == kStepsPerBurst - 1) {
            state.PauseTiming();
            // Pausing stops only the clock, not the allocation counter, so the rebuild's share is
            // measured here and subtracted at the end.
            long long a = bench::allocations.load();
            burst();
            rebuilt += bench::allocations.load() - a;
            state.ResumeTiming();
        }
        rt.Step(step);
        ++steps;
    }
    state.counters["allocs_per_step"] = double(bench::allocations.load() - before - rebuilt) / double(steps);
    engine::Runtime::Shutdown();
}
BENCHMARK(StoneBurstStep)->Unit(benchmark::kMicrosecond);

void PathStoryFrame(benchmark::State& state) {
    engine::Runtime::Start({});
    {
        engine::BuildScope scope;
        auto& character = engine::GameObject::Create("Cat").AddComponent<PlayerAniController>();
        auto& prologue = engine::GameObject::Create("MovePrologue").AddComponent<MovePrologue>();
        prologue.playerControl = &character;
        prologue.MoveTime = 1e6f;  // the walk lasts the whole measure
        prologue.StartPos = &engine::GameObject::Create("Start");
        for (int i = 0; i < 8; ++i) {
            auto& p = engine::GameObject::Create("Point");
            // The waypoints zigzag: point 3 lies at x = 9, z = 2 and point 4 at x = 12, z = 0, so
            // the direction changes at each inner point.
            p.transform().localPosition = {float(i) * 3, 0, float(i % 2) * 2};
            prologue.Path.push_back(&p);
        }
    }
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 120; ++i) rt.Step(1.0 / 60);  // the walk under way: steady state
    // The baseline follows the warm-up, which keeps the allocations of setup and the first 120
    // frames out of the average.
    long long before = bench::allocations.load(), frames = 0;
    for (auto _ : state) {
        rt.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations.load() - before) / double(frames);
    engine::Runtime::Shutdown();
}
BENCHMARK(PathStoryFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
