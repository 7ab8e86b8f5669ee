// Writing a frame of the home scene as a PNG, at 1280x720 and 1920x1080:
// - PhotoPng: rows straight from the drawing surface into the bytes kept in memory
//   (what the photo does);
// - ScreenshotFile: the same into a file (what the driver's `screenshot` does);
// - TwoPassReference: the way it was done before, for comparison: the frame copied
//   into a picture, then compressed once to learn the size and again to write it.
// Reports ms per picture and the heap's extra high-water mark while writing it (the
// compressor's state and, for the photo, the bytes), in MB.
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "bench/CountAllocations.h"
#include "engine/core/Runtime.h"
#include "engine/data/Png.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "shell/SceneNames.h"

namespace {

// The home scene after a second of play, drawn at `width` x `height`.
bool DrawHome(int width, int height, engine::FrameBuffer& frame, std::string* error) {
    Startup::Options o;
    o.scene = SceneNames::Home;
    o.seed = 7;
    o.width = width;
    o.height = height;
    o.clock = "2026-06-15T10:00:00";
    if (!Startup::Start(o, error)) return false;
    for (int i = 0; i < 60; ++i) engine::Runtime::Get().Step(1.0 / 60);
    frame.Resize(width, height);
    engine::RenderScreen(frame);
    return true;
}

const std::uint8_t* RowOf(const engine::FrameBuffer& frame, int y) {
    return reinterpret_cast<const std::uint8_t*>(frame.row(y));
}

// Times `write` once per iteration and notes the extra heap it held at most.
template <class Write>
void Measure(benchmark::State& state, Write write) {
    engine::FrameBuffer frame;
    std::string error;
    if (!DrawHome(int(state.range(0)), int(state.range(1)), frame, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double ms = 0;
    long long peak = 0, bytes = 0;
    for (auto _ : state) {
        const long long before = bench::liveBytes.load();
        bench::ResetPeak();
        auto start = std::chrono::steady_clock::now();
        bytes = write(frame);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        peak = std::max(peak, bench::peakBytes.load() - before);
        if (bytes <= 0) {
            state.SkipWithError("the PNG was not written");
            break;
        }
    }
    state.counters["ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["peak_extra_MB"] = double(peak) / 1e6;
    state.counters["file_KB"] = double(bytes) / 1e3;
    engine::Runtime::Shutdown();
}

void PhotoPng(benchmark::State& state) {
    Measure(state, [](const engine::FrameBuffer& frame) -> long long {
        std::vector<std::uint8_t> out;
        const bool ok = engine::WritePng(
            frame.width(), frame.height(), [&](int y) { return RowOf(frame, y); },
            [&](const std::uint8_t* data, std::size_t size) {
                out.insert(out.end(), data, data + size);
                return true;
            },
            nullptr);
        benchmark::DoNotOptimize(out.data());
        return ok ? (long long)out.size() : 0;
    });
}

void ScreenshotFile(benchmark::State& state) {
    const std::string path = "/tmp/chatty-png-bench-" + std::to_string(::getpid()) + ".png";
    Measure(state, [&](const engine::FrameBuffer& frame) -> long long {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        long long written = 0;
        const bool ok = engine::WritePng(
            frame.width(), frame.height(), [&](int y) { return RowOf(frame, y); },
            [&](const std::uint8_t* data, std::size_t size) {
                file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
                written += (long long)size;
                return bool(file);
            },
            nullptr);
        return ok ? written : 0;
    });
    std::remove(path.c_str());
}

// The former encoder: a copy of the frame, then libpng's simplified writer, which
// compresses the whole picture to measure it and then again to write it. (Its own
// memory comes from malloc and is not in the figure; the copy and the bytes are.)
void TwoPassReference(benchmark::State& state) {
    Measure(state, [](const engine::FrameBuffer& frame) -> long long {
        engine::Image copy;
        frame.CopyTo(copy);
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = png_uint_32(copy.width);
        png.height = png_uint_32(copy.height);
        png.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        if (!png_image_write_get_memory_size(png, size, 0, copy.rgba.data(), 0, nullptr)) return 0;
        std::vector<std::uint8_t> bytes(size);
        if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, copy.rgba.data(), 0, nullptr)) return 0;
        benchmark::DoNotOptimize(bytes.data());
        return (long long)size;
    });
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
}
BENCHMARK(PhotoPng)->Apply(Sizes);
BENCHMARK(ScreenshotFile)->Apply(Sizes);
BENCHMARK(TwoPassReference)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
