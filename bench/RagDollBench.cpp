// One fixed step of the panda's home while the child holds the panda by its left
// hand: the rag doll fully physical, every behaviour unpinned, the drag joint on
// the hand with the body's solver at 20 iterations, the handle moving in a small
// circle. "Physics" times the body world's step alone; "Frame" the whole home
// frame that runs exactly one fixed step (animation, menu, the rag doll's mapping).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/CountAllocations.h"
#include "character/PandaHome.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagDoll.h"
#include "engine/physics/Rigidbody.h"

namespace {
struct Held {
    engine::GameObject* handle = nullptr;
    float turn = 0;
    void Move() {
        turn += 0.05f;
        handle->transform().SetPosition({-0.8f + 0.4f * std::cos(turn), 2 + 0.3f * std::sin(turn), -0.2f});
    }
};

Held HoldThePanda() {
    using namespace engine;
    RuntimeOptions options;
    options.seed = 1;
    Runtime::Start(options);
    PandaHome::Build();
    auto& rt = Runtime::Get();
    for (int i = 0; i < 150; ++i) rt.Step(1.0 / 60);  // the panda has entered
    auto* doll = GameObject::FindObjectOfType<RagDoll>();
    GameObject* hand = GameObject::FindAny("Bip001 L Hand");
    GameObject* handle = GameObject::FindAny("MoveTarget");
    for (auto* b : doll->gameObject().GetComponents<RagDollBehaviour>()) {
        b->SetState(RagDollBehaviour::State::Unpinned);
        b->canGetUp = false;
    }
    handle->transform().SetPosition(hand->transform().position());
    handle->GetComponent<ConfigurableJoint>()->Connect(hand->GetComponent<Rigidbody>());
    doll->SetMappingWeight(1);
    doll->SetSolverIterations(20);
    Held held{handle};
    for (int i = 0; i < 120; ++i) {
        held.Move();
        rt.Step(Time::fixedDeltaTime());
    }
    return held;
}

void Run(benchmark::State& state, bool wholeFrame) {
    Held held = HoldThePanda();
    auto& rt = engine::Runtime::Get();
    auto& world = engine::PhysicsWorld::Get();
    const float dt = engine::Time::fixedDeltaTime();
    long long before = bench::allocations.load(), steps = 0;
    for (auto _ : state) {
        held.Move();
        if (wholeFrame) rt.Step(dt);
        else world.Step(dt);
        ++steps;
    }
    state.counters["allocs_per_step"] = double(bench::allocations.load() - before) / double(steps ? steps : 1);
    engine::Runtime::Shutdown();
}

void Physics(benchmark::State& state) { Run(state, false); }
void Frame(benchmark::State& state) { Run(state, true); }
}  // namespace

BENCHMARK(Physics)->Name("PandaRagDollHeld/Physics")->Unit(benchmark::kNanosecond);
BENCHMARK(Frame)->Name("PandaRagDollHeld/Frame")->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
