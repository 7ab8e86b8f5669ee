#pragma once
// The renderer: draws the current scene the way the window shows it. Every
// active camera draws in increasing depth (clearing its part of the screen with
// its background colour unless clearColor is off): the solid shapes of the
// MeshRenderers, lit by one directional light and hidden behind nearer ones;
// then sprites, lines, 3D text, particles and see-through shapes by
// sortingOrder, the farther first. The UI goes on top. Everything is drawn in
// software, so an off-screen picture needs no window and no graphics card, and
// a photo shows exactly what the window shows. A frame may be drawn by several
// threads, each a band of rows (see DrawingOptions); the picture is the same to
// the last bit on any number of threads.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class FrameBuffer;
struct Image;

// The scene's light; defaults at the fields.
struct Lighting {
    Vector3 direction{-0.35f, -0.8f, 0.5f};  // where the light shines to (need not be of length 1)
    float ambient = 0.5f;                    // brightness of faces turned away from the light
    float diffuse = 0.55f;                   // added on faces turned towards it
};
// The light in use (game code may change it); Light components replace its direction
// and diffuse part (see engine/render/Light.h).
Lighting& SceneLighting();

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Fog and sky of the scene; defaults at the fields. Fog fades what is far from the
// camera (by its distance ahead) into the fog colour; the UI has none.
struct RenderSettings {
    bool fog = false;
    Color fogColor = Color::Hex(0x808080);
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0;   // linear: clear up to here
    float fogEndDistance = 300;   // linear: all fog from here on
    float fogDensity = 0.01f;     // the exponential modes: how thick per unit
    bool sky = false;             // true: cameras that draw the sky clear to `skyColor`
    Color skyColor = Color::Hex(0x7FD3FF);
};
// The settings in use (game code may change them; a fresh run restores the defaults).
RenderSettings& SceneRenderSettings();

// How the renderer uses the machine; defaults at the fields (kept from run to run).
struct DrawingOptions {
    int threads = 0;  // threads that draw a frame: 0 the machine's cores (at most 8), 1 the calling thread alone
};
// The options in use (the desktop or a benchmark may change them).
DrawingOptions& RendererOptions();
// How many threads a frame is drawn with under the options in use (1 to 8).
int DrawingThreads();

// The whole screen (every camera, then the UI) as a `width` x `height` picture;
// false (and a log warning) when the size is not from 1 to 8192.
bool RenderToImage(Image& out, int width, int height);
// One camera's view alone (no UI) filling a `width` x `height` picture; false when the size is bad.
bool RenderCamera(const Camera& camera, int width, int height, Image& out);
// The whole screen at the screen's size, written as a PNG file at `path`; false and `error` set when it cannot be.
bool SaveScreenshot(const std::string& path, std::string* error);
// The whole screen into `target` at its size (the window's backend uses it every frame).
void RenderScreen(FrameBuffer& target);

}  // namespace engine
