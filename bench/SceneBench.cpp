// Every scene of the game catalogue, the home and the selector, one benchmark each:
// headless, after a few simulated seconds of a scripted child playing it (a tap
// on each visible button once, a tap in the middle, a swipe, the stick and the
// jump button where the scene has them), the steady frames are timed.
// Per scene: simulated µs per frame, software-rendered ms per frame at 1280x720 on one
// thread, then at 1280x720 and 1920x1080 on one thread and on all the drawing threads
// (engine::DrawingThreads), heap allocations per frame of the simulation and of the
// drawing (the most of any of the drawing passes), and the heap's high-water mark.
// After the run a Markdown table of the medians over the repetitions is printed
// (and written to the file given with --markdown=FILE) for docs/performance.md.
// --trace-draw-allocs prints the call stack of every allocation of the measured drawn
// frames of each scene (addresses for addr2line -f -C -e; the dev build has the lines);
// --trace-sim-allocs does the same for the measured simulated frames (`Runtime::Step`);
// each stack ends with the number of the measured frame it was made in.
// --check-draw-allocs ends the program with 1 when a scene's warm drawn frame allocates
// (`--benchmark_filter='Scene/GameScene/' --check-draw-allocs` checks the home alone).
// --pictures=DIR writes the last frame of the first and of the last drawing pass of each
// scene as PNG files into DIR, to compare two builds byte for byte.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/MoreAppsHandler.h"
#include "app/Startup.h"
#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/Png.h"
#include "engine/data/Resources.h"
#include "engine/driver/Driver.h"
#include "engine/input/TouchControls.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "games/Catalogue.h"
#include "shell/SceneNames.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMeasuredFrames = 240;  // frames timed per repetition
constexpr int kPassFrames = 90;       // frames timed per repetition in each further drawing pass
constexpr int kMaxTaps = 24;          // buttons tapped in the warm-up, at most

struct SceneCase {
    std::string app, scene;
    bool standIn = false;
};

// What one repetition measured.
struct Row {
    double simUs = 0, drawMs = 0, simAllocs = 0, drawAllocs = 0, peakMB = 0;
    double drawAllMs = 0, drawLargeMs = 0, drawLargeAllMs = 0;  // 1280x720 all threads, 1920x1080 one and all
    std::string endedIn;  // the scene shown at the end, when play left the scene
};
std::map<std::string, std::vector<Row>>& Results() {
    static std::map<std::string, std::vector<Row>> results;
    return results;
}
std::vector<std::string>& Order() {
    static std::vector<std::string> order;
    return order;
}

bool traceDrawAllocs = false;
bool traceSimAllocs = false;
bool checkDrawAllocs = false;  // the exit status says whether a drawn frame allocated
std::string picturesDir;        // where the last frames go as PNG files (empty: nowhere)

// Writes `frame` as DIR/<scene>-<width>x<height>-<threads>.png when --pictures was given.
void SavePicture(const engine::FrameBuffer& frame, const std::string& scene, int threads) {
    if (picturesDir.empty()) return;
    const std::string path = picturesDir + "/" + scene + "-" + std::to_string(frame.width()) + "x" +
                             std::to_string(frame.height()) + "-" + std::to_string(threads) + ".png";
    std::ofstream out(path, std::ios::binary);
    std::string error;
    const bool ok = engine::WritePng(
        frame.width(), frame.height(), [&](int y) { return reinterpret_cast<const std::uint8_t*>(frame.row(y)); },
        [&](const std::uint8_t* data, std::size_t size) {
            out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
            return bool(out);
        },
        &error);
    if (!ok || !out) std::fprintf(stderr, "cannot write %s %s\n", path.c_str(), error.c_str());
}

int tracedFrame = 0;  // the measured frame being traced, printed after each stack

// Prints the stack of the allocation being made (the tracer itself must not allocate).
void PrintStack() {
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    char end[32];
    const int length = std::snprintf(end, sizeof end, "-- frame %d\n", tracedFrame);
    write(STDERR_FILENO, end, size_t(length));
    inside = false;
}

std::vector<SceneCase> Cases() {
    std::vector<SceneCase> out{{Catalogue::PetsApp, SceneNames::Home, false},
                               {Catalogue::PetsApp, SceneNames::Games, false}};
    for (const Catalogue::MiniGame& game : Catalogue::All()) {
        const std::string app = game.In(Catalogue::PetsApp) ? Catalogue::PetsApp : game.apps.front();
        for (const Catalogue::GameScene& scene : game.scenes) {
            const bool known = std::any_of(out.begin(), out.end(), [&](const SceneCase& c) { return c.scene == scene.name; });
            if (!known) out.push_back({app, scene.name, game.standIn});
        }
    }
    return out;
}

bool StartScene(const SceneCase& c, std::string* error) {
    Startup::Options o;
    o.app = c.app;
    o.scene = c.scene;
    o.seed = 7;
    o.width = kWidth;
    o.height = kHeight;
    return Startup::Start(o, error);
}

// A button a child could tap now, under a name that reads like an operation.
bool Tappable(const engine::ui::Button& b) {
    const engine::GameObject& g = b.gameObject();
    return b.isActiveAndEnabled() && b.interactable && !g.name.empty() && g.name.find(' ') == std::string::npos;
}

// A few seconds of play: each visible button once (a button that leaves the scene
// starts it afresh), a tap in the middle, a swipe, the stick and the jump button.
bool Play(const SceneCase& c, engine::Driver& driver, std::string* error) {
    driver.RunSeconds(1.0);
    std::set<std::string> tapped;
    for (int round = 0; round < 2 && int(tapped.size()) < kMaxTaps; ++round) {
        std::vector<std::string> names;
        for (const auto* b : engine::GameObject::FindObjectsOfType<engine::ui::Button>())
            if (Tappable(*b) && !tapped.count(b->gameObject().name)) names.push_back(b->gameObject().name);
        for (const std::string& name : names) {
            if (int(tapped.size()) >= kMaxTaps) break;
            tapped.insert(name);
            if (!driver.RunLine("click //" + name).ok()) continue;  // gone or hidden by an earlier tap
            driver.RunSeconds(0.3);
            if (engine::SceneManager::ActiveSceneName() != c.scene) {
                if (!StartScene(c, error)) return false;
                driver.RunSeconds(0.5);
            }
        }
    }
    const std::string mid = std::to_string(kWidth / 2) + " " + std::to_string(kHeight / 2);
    driver.RunLine("tap " + mid);
    driver.RunLine("swipe 400 360 880 360 0.3");
    if (engine::TouchControls::enabled()) {
        driver.RunLine("stick 1 0.5");
        driver.RunSeconds(0.5);
        driver.RunLine("button 1");
        driver.RunLine("stick 0 0");
    }
    if (engine::SceneManager::ActiveSceneName() != c.scene && !StartScene(c, error)) return false;
    driver.RunSeconds(2.0);
    return true;
}

void SceneFrame(benchmark::State& state, const SceneCase& c) {
    Row row;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime::Shutdown();
        // The scene's start drops the resources the last scene loaded: drop them before the
        // baseline, so that a scene after a heavy one does not read as needing nothing.
        engine::Resources::Clear();
        const long long baseline = bench::liveBytes.load();
        bench::ResetPeak();
        std::string error;
        std::ostringstream dumps;
        engine::Driver driver(dumps);
        if (!StartScene(c, &error) || !Play(c, driver, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::RendererOptions().threads = 1;
        engine::FrameBuffer frame;
        frame.Resize(kWidth, kHeight);
        engine::RenderScreen(frame);  // fonts and pictures loaded, buffers grown
        auto& rt = engine::Runtime::Get();
        long long simAllocs = 0, drawAllocs = 0;
        double simSeconds = 0, drawSeconds = 0;
        if (traceDrawAllocs) std::fprintf(stderr, "== allocations of the drawn frames of %s\n", c.scene.c_str());
        if (traceSimAllocs) std::fprintf(stderr, "== allocations of the simulated frames of %s\n", c.scene.c_str());
        state.ResumeTiming();
        for (int f = 0; f < kMeasuredFrames; ++f) {
            tracedFrame = f;
            long long a0 = bench::allocations.load();
            auto t0 = std::chrono::steady_clock::now();
            if (traceSimAllocs) bench::onAllocation = PrintStack;
            rt.Step(1.0 / 60);
            bench::onAllocation = nullptr;
            auto t1 = std::chrono::steady_clock::now();
            long long a1 = bench::allocations.load();
            if (traceDrawAllocs) bench::onAllocation = PrintStack;
            engine::RenderScreen(frame);
            bench::onAllocation = nullptr;
            auto t2 = std::chrono::steady_clock::now();
            drawAllocs += bench::allocations.load() - a1;
            simAllocs += a1 - a0;
            simSeconds += std::chrono::duration<double>(t1 - t0).count();
            drawSeconds += std::chrono::duration<double>(t2 - t1).count();
        }
        benchmark::DoNotOptimize(frame.row(0));
        SavePicture(frame, c.scene, 1);
        row.simUs = simSeconds * 1e6 / kMeasuredFrames;
        row.drawMs = drawSeconds * 1e3 / kMeasuredFrames;
        row.simAllocs = double(simAllocs) / kMeasuredFrames;
        row.drawAllocs = double(drawAllocs) / kMeasuredFrames;
        // The same play drawn at the other sizes and thread counts.
        struct Pass {
            int width, height, threads;  // threads 0: all the drawing threads
            double Row::*ms;
        };
        const Pass passes[] = {{kWidth, kHeight, 0, &Row::drawAllMs},
                               {1920, 1080, 1, &Row::drawLargeMs},
                               {1920, 1080, 0, &Row::drawLargeAllMs}};
        for (const Pass& pass : passes) {
            engine::RendererOptions().threads = pass.threads;
            frame.Resize(pass.width, pass.height);
            engine::RenderScreen(frame);
            double seconds = 0;
            long long allocs = 0;
            for (int f = 0; f < kPassFrames; ++f) {
                tracedFrame = kMeasuredFrames + f;
                rt.Step(1.0 / 60);
                long long a0 = bench::allocations.load();
                auto t0 = std::chrono::steady_clock::now();
                if (traceDrawAllocs) bench::onAllocation = PrintStack;
                engine::RenderScreen(frame);
                bench::onAllocation = nullptr;
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                allocs += bench::allocations.load() - a0;
            }
            row.*pass.ms = seconds * 1e3 / kPassFrames;
            row.drawAllocs = std::max(row.drawAllocs, double(allocs) / kPassFrames);
        }
        SavePicture(frame, c.scene, engine::DrawingThreads());
        engine::RendererOptions().threads = 0;
        row.peakMB = double(bench::peakBytes.load() - baseline) / 1e6;
        const std::string& now = engine::SceneManager::ActiveSceneName();
        row.endedIn = now == c.scene ? "" : now;
    }
    state.counters["sim_us"] = row.simUs;
    state.counters["draw_ms"] = row.drawMs;
    state.counters["draw_all_ms"] = row.drawAllMs;
    state.counters["draw_1080_ms"] = row.drawLargeMs;
    state.counters["draw_1080_all_ms"] = row.drawLargeAllMs;
    state.counters["sim_allocs"] = row.simAllocs;
    state.counters["draw_allocs"] = row.drawAllocs;
    state.counters["heap_peak_MB"] = row.peakMB;
    if (!row.endedIn.empty()) state.SetLabel("ended in " + row.endedIn);
    Results()[c.scene].push_back(row);
    engine::Runtime::Shutdown();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string Table() {
    std::ostringstream t;
    const std::string all = std::to_string(engine::DrawingThreads()) + " threads";
    t << "| scene | sim µs/frame | draw ms/frame | draw ms, " << all << " | 1920x1080 ms | 1920x1080 ms, " << all
      << " | sim allocs/frame | draw allocs/frame | heap peak MB | note |\n"
      << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    char line[256];
    for (const std::string& scene : Order()) {
        const auto& rows = Results()[scene];
        if (rows.empty()) continue;
        auto med = [&](double Row::*field) {
            std::vector<double> v;
            for (const Row& r : rows) v.push_back(r.*field);
            return Median(v);
        };
        std::string note;
        for (const Row& r : rows)
            if (!r.endedIn.empty()) note = "ended in " + r.endedIn;
        std::snprintf(line, sizeof line, "| %s | %.1f | %.2f | %.2f | %.2f | %.2f | %.1f | %.1f | %.1f | %s |\n",
                      scene.c_str(), med(&Row::simUs), med(&Row::drawMs), med(&Row::drawAllMs), med(&Row::drawLargeMs),
                      med(&Row::drawLargeAllMs), med(&Row::simAllocs), med(&Row::drawAllocs), med(&Row::peakMB),
                      note.c_str());
        t << line;
    }
    return t.str();
}
}  // namespace

int main(int argc, char** argv) {
    // No benchmark reaches out to the internet: the home's catalogue comes from a closed local port.
    MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json";
    MoreAppsHandler::ImageServerOverride = "http://127.0.0.1:9";
    std::string markdown;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--markdown=", 0) == 0)
            markdown = a.substr(11);
        else if (a == "--trace-draw-allocs")
            traceDrawAllocs = true;
        else if (a == "--trace-sim-allocs")
            traceSimAllocs = true;
        else if (a == "--check-draw-allocs")
            checkDrawAllocs = true;
        else if (a.rfind("--pictures=", 0) == 0)
            picturesDir = a.substr(11);
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    for (const SceneCase& c : Cases()) {
        Order().push_back(c.scene);
        const std::string name = "Scene/" + c.scene + (c.standIn ? " (stand-in)" : "");
        benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& s) { SceneFrame(s, c); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::string table = Table();
    std::cout << "\n" << table;
    if (!markdown.empty()) std::ofstream(markdown) << table;
    if (!checkDrawAllocs) return 0;
    int allocating = 0;
    for (const auto& [scene, rows] : Results())
        for (const Row& r : rows)
            if (r.drawAllocs > 0) {
                std::fprintf(stderr, "%s: %.1f allocations per drawn frame\n", scene.c_str(), r.drawAllocs);
                ++allocating;
                break;
            }
    return allocating ? 1 : 0;
}
