// The road crossing played forward on a road with no end: the character (that no car or
// river can stop) hops ahead every half second, so that lanes with their cars and logs are made from
// their templates ahead of it and removed behind. After ten seconds it reports heap
// allocations per frame and per lane made, and the time of one frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CountAllocations.h"
#include "bench/StartScene.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "games/roadcrossing/RCGGameController.h"
#include "games/roadcrossing/RCGPlayer.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 600, kMeasuredFrames = 1800, kHopFrames = 30;

void RoadForward(benchmark::State& state) {
    if (!bench::StartScene(state, "GameRoadCrossing")) return;
    auto& rt = engine::Runtime::Get();
    rt.Step(kFrame);
    auto* game = engine::GameObject::FindObjectOfType<RoadCrossing::RCGGameController>();
    if (!game) {
        state.SkipWithError("no road crossing controller");
        return;
    }
    game->lanesToVictory = 1000000;  // a road with no end: the victory lane never comes
    game->Unpause();
    long long allocs = 0;
    int lanes = 0;
    double seconds = 0;
    for (auto _ : state) {
        for (int f = 0; f < kWarmFrames + kMeasuredFrames; ++f) {
            for (auto* player : engine::GameObject::FindObjectsOfType<RoadCrossing::RCGPlayer>())
                player->isInvulnerable = true;
            if (f % kHopFrames == 0) game->MovePlayer("forward");
            const int lanesBefore = game->lanesCreated;
            const long long before = bench::allocations.load();
            const auto start = std::chrono::steady_clock::now();
            rt.Step(kFrame);
            if (f < kWarmFrames) continue;
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocs += bench::allocations.load() - before;
            lanes += game->lanesCreated - lanesBefore;
        }
    }
    state.counters["allocs_per_frame"] = double(allocs) / kMeasuredFrames;
    state.counters["allocs_per_lane"] = lanes ? double(allocs) / lanes : 0;
    state.counters["lanes"] = lanes;
    state.counters["us_per_frame"] = seconds * 1e6 / kMeasuredFrames;
    state.counters["game_over"] = game->isGameOver;
    engine::Runtime::Shutdown();
}
BENCHMARK(RoadForward)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
