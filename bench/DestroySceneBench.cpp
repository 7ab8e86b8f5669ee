// The rampage town ("DestroyScene") played by a scripted child: the gorilla walks a
// wide circle through the streets with a swipe now and then, among its walking
// people and cars. Two figures, each on warm frames after a few seconds of play:
//   Step  - one simulated frame headless (game code, physics, navigation, animation),
//           microseconds per frame and heap allocations per frame;
//   Draw  - one frame drawn in software at 1280x720, milliseconds per frame and the
//           frames per second that gives (draw alone, and with the frame's step).
// The figures are the time per iteration (Step) and the counters (both).
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "bench/CountAllocations.h"
#include "app/Startup.h"
#include "ads/MoreAppsHandler.h"
#include "engine/core/Runtime.h"
#include "engine/driver/Driver.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 60;

// The town started and played for a while: the stick held into a wide turn.
bool StartTown(engine::Driver& driver, benchmark::State& state) {
    Startup::Options o;
    o.scene = "DestroyScene";
    o.seed = 7;
    o.width = kWidth;
    o.height = kHeight;
    std::string error;
    if (!Startup::Start(o, &error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    driver.RunSeconds(1);
    driver.RunLine("stick 0.25 1");
    driver.RunSeconds(4);
    return true;
}

// Every two seconds of play a swipe (button 2), as a child does.
void Play(engine::Driver& driver, long long frame) {
    if (frame % 120 == 0) driver.RunLine("button 2");
}

void Step(benchmark::State& state) {
    engine::Runtime::Shutdown();
    std::ostringstream out;
    engine::Driver driver(out);
    if (!StartTown(driver, state)) return;
    auto& rt = engine::Runtime::Get();
    long long frames = 0, allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Play(driver, frames);
        const long long before = bench::allocations.load();
        state.ResumeTiming();
        rt.Step(kFrame);
        state.PauseTiming();
        allocs += bench::allocations.load() - before;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
    engine::Runtime::Shutdown();
}

void Draw(benchmark::State& state) {
    engine::Runtime::Shutdown();
    std::ostringstream out;
    engine::Driver driver(out);
    if (!StartTown(driver, state)) return;
    engine::FrameBuffer frame;
    frame.Resize(kWidth, kHeight);
    engine::RenderScreen(frame);  // fonts and pictures loaded, buffers grown
    auto& rt = engine::Runtime::Get();
    long long frames = 0, allocs = 0;
    double drawSeconds = 0, stepSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Play(driver, frames);
        auto t0 = std::chrono::steady_clock::now();
        rt.Step(kFrame);
        stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long long before = bench::allocations.load();
        state.ResumeTiming();
        auto t1 = std::chrono::steady_clock::now();
        engine::RenderScreen(frame);
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
        state.PauseTiming();
        allocs += bench::allocations.load() - before;
        ++frames;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(frame.row(0));
    const double n = double(frames ? frames : 1);
    state.counters["draw_ms"] = drawSeconds * 1e3 / n;
    state.counters["fps_draw"] = n / drawSeconds;
    state.counters["fps_step_and_draw"] = n / (drawSeconds + stepSeconds);
    state.counters["draw_allocs_per_frame"] = double(allocs) / n;
    engine::Runtime::Shutdown();
}

}  // namespace

BENCHMARK(Step)->Name("DestroyScene/Step")->Unit(benchmark::kMicrosecond)->Iterations(1200);
BENCHMARK(Draw)->Name("DestroyScene/Draw1280x720")->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char** argv) {
    // No benchmark reaches out to the internet: the home's catalogue comes from a closed local port.
    MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json";
    MoreAppsHandler::ImageServerOverride = "http://127.0.0.1:9";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
