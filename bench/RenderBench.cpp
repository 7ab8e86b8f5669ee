// Software rendering of one 1280x720 frame: 200 lit shapes of every kind
// in front of a perspective camera, with a floor, and 50 UI widgets on top
// (panels, buttons, labels, a filled bar). Reports milliseconds per frame.
// "RenderSwayingFrame" gives every capsule a swaying material (the fur's
// "_ForceGlobal") and draws on one thread and on all the drawing threads; it
// also reports the heap allocations of a warm frame, which should be none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/CountAllocations.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UI.h"

namespace {
using namespace engine;

void BuildScene() {
    BuildScope scope;
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 4, -14};
    cam.transform().SetLocalEulerAngles({15, 0, 0});
    cam.AddComponent<Camera>();
    CreatePrimitive("Floor", PrimitiveType::Plane, nullptr, {0, -1, 10}, {4, 1, 4}, Color::Hex(0x8BD346));
    const PrimitiveType shapes[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                    PrimitiveType::Cylinder};
    for (int i = 0; i < 199; ++i) {
        float x = float(i % 20) - 9.5f, z = float(i / 20) * 2.5f;
        Color c{0.3f + 0.07f * float(i % 10), 0.5f, 1 - 0.04f * float(i % 20)};
        CreatePrimitive("Shape" + std::to_string(i), shapes[i % 4], nullptr, {x * 1.6f, 0.2f, z}, {0.9f, 0.9f, 0.9f},
                        c);
    }
    auto& canvas = ui::CreateCanvas("UI Root");
    for (int i = 0; i < 20; ++i) {
        auto& panel = ui::Create<ui::Panel>("Panel" + std::to_string(i), canvas);
        panel.Place({0.05f + 0.045f * float(i), 0.9f}, {}, {50, 50});
        panel.color = Color::Hex(0xFFD23F, 0.8f);
    }
    for (int i = 0; i < 14; ++i) {
        auto& button = ui::Create<ui::Button>("Button" + std::to_string(i), canvas);
        button.Place({0.06f + 0.068f * float(i), 0.1f}, {}, {80, 80});
        button.color = Color::Hex(0xFF6B6B);
    }
    for (int i = 0; i < 15; ++i) {
        auto& label = ui::Create<ui::Label>("Label" + std::to_string(i), canvas);
        label.Place({0.1f + 0.06f * float(i % 15), 0.75f}, {}, {120, 40});
        label.text = "Score " + std::to_string(i * 10);
        label.fontSize = 28;
    }
    auto& bar = ui::Create<ui::FilledImage>("LoadingImage", canvas);
    bar.Place({0.5f, 0.25f}, {}, {760, 56});
    bar.fillAmount = 0.6f;
}

void RenderFrame(benchmark::State& state) {
    Runtime::Start({});
    Screen::SetSize(1280, 720);
    BuildScene();
    FrameBuffer frame;
    frame.Resize(1280, 720);
    RenderScreen(frame);  // fonts and text drawn once, as in every frame after the first
    double ms = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        RenderScreen(frame);
        benchmark::DoNotOptimize(frame.row(0));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_frame"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    Runtime::Shutdown();
}
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond);

void RenderSwayingFrame(benchmark::State& state) {
    Runtime::Start({});
    Screen::SetSize(1280, 720);
    BuildScene();
    int swaying = 0;
    for (GameObject* g : AllObjects())
        if (auto* m = g->GetComponent<MeshRenderer>(); m && m->shape == PrimitiveType::Capsule) {
            m->MaterialInstance().SetVector("_ForceGlobal", Vector4(0.3f, -0.5f, 0.2f, 0));
            ++swaying;
        }
    RendererOptions().threads = int(state.range(0));
    FrameBuffer frame;
    frame.Resize(1280, 720);
    RenderScreen(frame);
    RenderScreen(frame);  // the buffers grown for the swaying meshes too
    double ms = 0;
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long a0 = bench::allocations.load();
        auto start = std::chrono::steady_clock::now();
        RenderScreen(frame);
        benchmark::DoNotOptimize(frame.row(0));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        allocs += bench::allocations.load() - a0;
        ++frames;
    }
    state.counters["ms_per_frame"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
    state.counters["swaying_meshes"] = swaying;
    RendererOptions().threads = 0;
    Runtime::Shutdown();
}
// Threads 1, and 0: all the drawing threads.
BENCHMARK(RenderSwayingFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
