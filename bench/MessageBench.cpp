// SendMessage with a number to an object of a few components, one of which takes
// it, and the same as a text that has to be parsed. Reports heap allocations per
// message in steady state (the aim is 0).
#include <benchmark/benchmark.h>

#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"

namespace {
class Speed : public engine::Component {
    ENGINE_TYPE(Speed)
public:
    float speed = 0;
    Speed() {
        Bind("Ping", &Speed::Ping);
        Bind("Stop", &Speed::Stop);
        Bind("SetSpeed", &Speed::SetSpeed);
    }
    void Ping() {}
    void Stop() { speed = 0; }
    void SetSpeed(float v) { speed += v; }
};

class Bystander : public engine::Component {
    ENGINE_TYPE(Bystander)
public:
    Bystander() { Bind("Wave", &Bystander::Wave); }
    void Wave() {}
};

template <class Arg>
void Send(benchmark::State& state, Arg arg) {
    engine::Runtime::Start({});
    auto& g = engine::GameObject::Create("car");
    g.AddComponent<Bystander>();
    auto& s = g.AddComponent<Speed>();
    g.AddComponent<Bystander>();
    for (int i = 0; i < 100; ++i) g.SendMessage("SetSpeed", arg);
    long long before = bench::allocations.load();
    long long sent = 0;
    for (auto _ : state) {
        g.SendMessage("SetSpeed", arg);
        ++sent;
    }
    benchmark::DoNotOptimize(s.speed);
    state.counters["allocs_per_message"] = double(bench::allocations.load() - before) / double(sent);
    engine::Runtime::Shutdown();
}

void SendMessageNumber(benchmark::State& state) { Send(state, 0.5f); }
BENCHMARK(SendMessageNumber);

void SendMessageText(benchmark::State& state) { Send(state, "0.5"); }
BENCHMARK(SendMessageText);
}  // namespace

BENCHMARK_MAIN();
