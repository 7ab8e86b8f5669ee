// One frame of drawing on the line puzzle's largest board (7 x 7): the finger
// moves into the next free cell, the frame casts the ray, takes the step, adds
// the line piece and plays the step sound. The finger snakes through the board
// row by row; before the line would reach its partner it is lifted and pressed
// again on the first dot, outside the timing. Reports heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Startup.h"
#include "bench/CountAllocations.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/driver/Driver.h"
#include "engine/input/Input.h"
#include "games/line/DrawLineScene.h"
#include "games/line/GameManager.h"
#include "games/line/GridCell.h"

namespace {
constexpr int kSide = 7;

// The cells of the board in a snake from the top left dot to the bottom right one.
std::vector<engine::Vector2> SnakeOnScreen() {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < kSide; ++i)
        for (int k = 0; k < kSide; ++k) {
            const int j = i % 2 ? kSide - 1 - k : k;
            engine::Vector2 p;
            engine::Driver::ScreenPoint(GameDrawLine::GameManager::CellAt(i * kSide + j)->gameObject(), p, nullptr);
            points.push_back(p);
        }
    return points;
}

void LineDrawFrame(benchmark::State& state) {
    using engine::InputFeed;
    std::vector<std::string> map(kSide, std::string(kSide, '.'));
    map.front().front() = map.back().back() = 'A';
    DrawLineLevels::Stage stage;
    stage.rows = stage.columns = kSide;
    stage.levels = {DrawLineLevels::FromMap(map)};
    DrawLineScene::SetStages({stage});
    Startup::Options options;
    options.scene = GameDrawLine::GameManager::SceneName;
    options.seed = 1;
    Startup::Start(options, nullptr);
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 5; ++i) rt.Step(1.0 / 60);
    auto* game = engine::GameObject::FindObjectOfType<GameDrawLine::GameManager>();
    game->is_rune = false;  // no countdown: the level stays on the board
    const auto snake = SnakeOnScreen();
    const size_t last = snake.size() - 1;  // the partner dot, never reached

    size_t next = 1;
    auto restart = [&] {
        InputFeed::Release(0, snake[next - 1]);
        rt.Step(1.0 / 60);
        InputFeed::Press(0, snake[0]);
        rt.Step(1.0 / 60);
        next = 1;
    };
    restart();
    for (int warm = 0; warm < 100; ++warm) {  // pieces and sounds once through
        if (next == last) restart();
        InputFeed::Move(0, snake[next++]);
        rt.Step(1.0 / 60);
    }
    long long before = 0, frames = 0, allocations = 0;
    for (auto _ : state) {
        if (next == last) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        InputFeed::Move(0, snake[next++]);
        before = bench::allocations.load();
        rt.Step(1.0 / 60);
        allocations += bench::allocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames ? frames : 1);
    state.counters["line_points"] = double(next);
    DrawLineScene::UseAuthoredStages();
    engine::Runtime::Shutdown();
}
BENCHMARK(LineDrawFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
