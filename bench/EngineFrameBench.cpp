// One frame of 10,000 active components, each with an update, a pending
// repeating delayed call and a routine waiting seconds, beside a plain loop of
// virtual calls over the same components. Reports heap allocations per
// frame in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"

namespace {
constexpr int kCount = 10000;

class Busy : public engine::Component {
    ENGINE_TYPE(Busy)
public:
    long long updates = 0, pings = 0, wakes = 0;
    Busy() { Bind("Ping", &Busy::Ping); }
    void Start() override {
        InvokeRepeating("Ping", 1.f, 1.f);
        StartCoroutine(Loop());
    }
    void Update() override { ++updates; }
    void Ping() { ++pings; }
    engine::Routine Loop() {
        while (true) {
            co_await engine::WaitForSeconds(0.5f);
            ++wakes;
        }
    }
};

void EngineFrame(benchmark::State& state) {
    engine::Runtime::Start({});
    {
        engine::BuildScope scope;
        for (int i = 0; i < kCount; ++i) engine::GameObject::Create("busy").AddComponent<Busy>();
    }
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 120; ++i) rt.Step(1.0 / 60);  // past the first calls: steady state
    long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations.load() - before) / double(frames);
    state.counters["ns_per_component"] =
        benchmark::Counter(double(kCount) * double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Shutdown();
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

// The same components, their updates called in a plain loop of virtual calls.
void PlainVirtualLoop(benchmark::State& state) {
    engine::Runtime::Start({});
    std::vector<engine::Component*> objects;
    {
        engine::BuildScope scope;
        for (int i = 0; i < kCount; ++i) objects.push_back(&engine::GameObject::Create("busy").AddComponent<Busy>());
    }
    long long frames = 0;
    for (auto _ : state) {
        for (engine::Component* o : objects) o->Update();
        benchmark::ClobberMemory();
        ++frames;
    }
    state.counters["ns_per_component"] =
        benchmark::Counter(double(kCount) * double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Shutdown();
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
