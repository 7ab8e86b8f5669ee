/*
 * Draws the whole screen or one camera's view into a FrameBuffer, and from there into an Image or
 * a PNG file. RenderScreen lays the cameras over a black ground in depth order, each with its
 * overlays, and the UI last. Frames pass through DrawFrame, which either draws at once or records
 * the calls and replays them in bands on several threads. Lighting, fog and drawing options are
 * single shared objects that are read while drawing.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/DrawThreads.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/data/Png.h"
#include "engine/core/Runtime.h"
#include "engine/render/UIRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {
// Puts lighting and render settings back to their defaults on a reset. The drawing options are
// left out on purpose of this list, so a chosen thread count survives.
struct LightSystem : System {
    void Reset() override {
        SceneLighting() = {};
        SceneRenderSettings() = {};
    }
};
LightSystem lightSystem;
// The flag exists only to run AddSystem during static initialisation; it stands after lightSystem
// so that the object is constructed first.
const bool registered = (Runtime::AddSystem(&lightSystem), true);

// The limit is the PNG writer's largest side, applied also to pictures that are never encoded.
// Callers check before they size a buffer.
bool SizeOk(int width, int height, const char* what) {
    if (width >= 1 && height >= 1 && width <= kMaxPngSide && height <= kMaxPngSide) return true;
    Log::Warning(std::string("Renderer: cannot draw ") + what + " of " + std::to_string(width) + "x" +
                 std::to_string(height) + " pixels");
    return false;
}

// Active cameras in increasing depth (creation order among equals).
const std::vector<const Camera*>& Cameras() {
    // Each call refills this one list, so a caller must finish its loop before Cameras runs again.
    static std::vector<const Camera*> out;  // kept between frames: drawing needs no new memory
    out.clear();
    for (GameObject* g : AllObjects()) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components())
            if (auto* cam = dynamic_cast<const Camera*>(c.get()))
                if (cam->alive() && cam->enabled()) out.push_back(cam);
    }
    // An insertion sort: a few cameras, equals kept in order, and no new memory.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
    return out;
}

// The camera's viewport in the target's pixels, rows from the top.
PixelRect ViewportPixels(const Camera& cam, const FrameBuffer& target) {
    float w = float(target.width()), h = float(target.height());
    Rect v = cam.viewport;
    // The edges are clamped, not the size, so a viewport that sticks out is cropped rather than
    // shifted.
    float x0 = std::clamp(v.x, 0.f, 1.f), x1 = std::clamp(v.x + v.width, 0.f, 1.f);
    float y0 = std::clamp(v.y, 0.f, 1.f), y1 = std::clamp(v.y + v.height, 0.f, 1.f);
    // The viewport counts y from the bottom and the pixels from the top. On 800x600, a viewport at
    // 0.5, 0.5 of size 0.5 x 0.5 becomes x 400 to 800 and rows 0 to 300, the upper right quarter.
    return {int(std::lround(x0 * w)), int(std::lround((1 - y1) * h)), int(std::lround(x1 * w)),
            int(std::lround((1 - y0) * h))};
}
// The camera's view with its overlays laid over it.
void DrawCameraWithOverlays(const Camera& cam, FrameBuffer& target, PixelRect rect, bool clear) {
    // The view comes first because each wash blends with the pixels already there; several
    // overlays add up in component order.
    DrawCameraView(cam, target, rect, clear);
    for (const auto& c : cam.gameObject().components()) {  // no list of them made: no new memory
        const auto* overlay = c->alive() ? dynamic_cast<const ScreenOverlay*>(c.get()) : nullptr;
        if (!overlay) continue;
        const Color wash = overlay->Wash();
        if (wash.a > 0)
            target.BlendRect({float(rect.x0), float(rect.y0), float(rect.x1), float(rect.y1)}, wash, rect);
    }
}

// Runs `draw` on `target`: straight on one thread, or recorded here and drawn in bands on several.
template <class Draw>
void DrawFrame(FrameBuffer& target, Draw&& draw) {
    // As locals of a template, these statics exist once per callable type, so RenderScreen and
    // RenderCamera keep separate recordings.
    static DrawRecording recording;  // kept between frames: drawing needs no new memory
    static bool recordingInUse = false;
    const int threads = DrawingThreads();
    // A frame started while this recording is filled or replayed draws straight, as the outer
    // frame still needs its contents. A target that already records simply takes the calls into
    // its own recording.
    if (threads <= 1 || recordingInUse || target.recording()) return draw(target);
    recordingInUse = true;
    target.RecordInto(&recording);
    draw(target);
    // Detached before the replay: DrawTriangle adds to the recording instead of drawing as long as
    // the target has one.
    target.RecordInto(nullptr);
    DrawInBands(recording, target, threads);
    // Cleared only after DrawInBands has returned, since the bands draw from it.
    recording.Clear();
    recordingInUse = false;
}
}  // namespace

RenderSettings& SceneRenderSettings() {
    static RenderSettings settings;
    return settings;
}

Lighting& SceneLighting() {
    static Lighting lighting;
    return lighting;
}

DrawingOptions& RendererOptions() {
    static DrawingOptions options;
    return options;
}

int DrawingThreads() {
    int threads = RendererOptions().threads;
    // The library may report 0 when the core count is unknown; the clamp then gives one thread.
    if (threads <= 0) threads = int(std::thread::hardware_concurrency());
    return std::clamp(threads, 1, kMaxDrawThreads);
}

void RenderScreen(FrameBuffer& target) {
    if (target.width() <= 0 || target.height() <= 0) return;
    DrawFrame(target, [](FrameBuffer& fb) {
        // Black stays visible wherever no camera's viewport reaches.
        fb.Fill(fb.bounds(), Color::black());
        for (const Camera* cam : Cameras()) DrawCameraWithOverlays(*cam, fb, ViewportPixels(*cam, fb), cam->clearColor);
        DrawUI(fb);
    });
}

bool RenderToImage(Image& out, int width, int height) {
    if (!SizeOk(width, height, "the screen")) return false;
    FrameBuffer fb;
    fb.Resize(width, height);
    RenderScreen(fb);
    fb.CopyTo(out);
    return true;
}

bool RenderCamera(const Camera& camera, int width, int height, Image& out) {
    if (!SizeOk(width, height, "a camera's view")) return false;
    FrameBuffer fb;
    fb.Resize(width, height);
    // The camera's own viewport and clearColor are passed over: the view fills the picture and is
    // asked to clear.
    DrawFrame(fb, [&camera](FrameBuffer& target) { DrawCameraWithOverlays(camera, target, target.bounds(), true); });
    fb.CopyTo(out);
    return true;
}

bool SaveScreenshot(const std::string& path, std::string* error) {
    // Lets every failure return in one step; `error` may be null.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!SizeOk(Screen::width(), Screen::height(), "the screen")) return fail("the screen cannot be drawn");
    FrameBuffer fb;
    fb.Resize(Screen::width(), Screen::height());
    RenderScreen(fb);
    // Opened only after the frame is drawn, because opening already empties an existing file at
    // this path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot write " + path);
    std::string why;
    // The rows go from the drawing surface through the compressor into the file, one at a time.
    const bool encoded = WritePng(
        fb.width(), fb.height(), [&](int y) { return reinterpret_cast<const std::uint8_t*>(fb.row(y)); },
        [&](const std::uint8_t* data, std::size_t size) {
            out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
            return bool(out);
        },
        &why);
    // Closing writes out what is still buffered, so a full disk may show only here; the stream is
    // therefore tested afterwards.
    out.close();
    if (!encoded || !out) {
        std::remove(path.c_str());  // no half-written picture is left behind
        // A failed stream is named first, since it can also be what stopped the encoder.
        return fail(!out ? "cannot write " + path : "the picture cannot be encoded: " + why);
    }
    return true;
}

}  // namespace engine
