// A minute of the jump game with its platforms and rows recycled (`reuseObjects`): a player
// that hops whenever a platform will be under its landing, from the start
// panel on. After the first ten seconds (the pools are warm by then) it reports
// heap allocations per frame, the time of one frame, hops and falls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/CountAllocations.h"
#include "bench/StartScene.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/PlaneController.h"
#include "games/jump/PlayerController.h"
#include "games/jump/SpawnerController.h"
#include "games/jump/UIManager.h"

namespace {
using namespace GameJump;
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 600, kMinuteFrames = 3600;
constexpr float kHopSeconds = 0.4f, kReach = 0.9f;

// True when a platform of the row ahead will be under the player at the end of a hop.
bool LandingAhead(const GameJumpManager& m, const PlayerController& p) {
    const engine::Vector3 at = p.transform().position();
    for (const auto* list : {&m.leftSpawnerList, &m.rightSpawnerList})
        for (const auto& w : *list) {
            const SpawnerController* row = w.get();
            if (!row || std::fabs(row->transform().position().z - (at.z + m.jumpDistance)) > 0.01f) continue;
            for (const engine::Transform* t : row->transform().children()) {
                const auto* plane = t->gameObject().GetComponent<PlaneController>();
                if (!plane || !t->gameObject().activeSelf() || plane->stopMoving) continue;
                const float x = t->position().x + plane->dir.x * plane->speed * kHopSeconds;
                if (std::fabs(x - at.x) < kReach) return true;
            }
        }
    return false;
}

void JumpMinute(benchmark::State& state, bool coins) {
    if (!bench::StartScene(state, "GameJump")) return;
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 90; ++i) rt.Step(kFrame);  // the rows are built, the start panel is up
    auto* m = engine::GameObject::FindObjectOfType<GameJumpManager>();
    auto* p = engine::GameObject::FindObjectOfType<PlayerController>();
    if (!coins) m->goldFrequency = 0;
    m->uiManager->HandlePlayButton();
    long long frames = 0, measured = 0, allocs = 0, falls = 0;
    double seconds = 0;
    bool pressed = false;
    for (auto _ : state) {
        for (int f = 0; f < kWarmFrames + kMinuteFrames; ++f) {
            // The finger: a press when a landing is there, let go in the next frame.
            if (pressed) {
                engine::InputFeed::Release(0, {640, 300});
                pressed = false;
            } else if (!p->isTouched && !p->touchDisable && !m->gameOver && LandingAhead(*m, *p)) {
                engine::InputFeed::Press(0, {640, 300});
                pressed = true;
            }
            const long long before = bench::allocations.load();
            const auto start = std::chrono::steady_clock::now();
            rt.Step(kFrame);
            if (f >= kWarmFrames) {
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                allocs += bench::allocations.load() - before;
                ++measured;
            }
            ++frames;
            if (m->gameOver) break;
        }
        falls += m->gameOver;
    }
    state.counters["allocs_per_frame"] = measured ? double(allocs) / double(measured) : 0;
    state.counters["us_per_frame"] = measured ? seconds * 1e6 / double(measured) : 0;
    state.counters["hops"] = p->count;
    state.counters["falls"] = double(falls);
    state.counters["parked_planes"] = double(GameJumpManager::freePlanes.size());
    engine::Runtime::Shutdown();
}
// As the scene is built: a coin on one platform in five (parked when removed, taken again by later platforms).
void JumpMinuteWithCoins(benchmark::State& state) { JumpMinute(state, true); }
// Platforms and rows only: what the pools alone cost.
void JumpMinuteWithoutCoins(benchmark::State& state) { JumpMinute(state, false); }
BENCHMARK(JumpMinuteWithCoins)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(JumpMinuteWithoutCoins)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
