// One frame of 10,000 active components, each with an update, a pending
// repeating delayed call and a routine waiting seconds, beside a plain loop of
// virtual calls over the same number of objects. Reports heap allocations per
// frame in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/Runtime.h"

// Counting allocations means replacing the global operators; the compiler cannot
// see that they pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations.load() - before) / double(frames);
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
