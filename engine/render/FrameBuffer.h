#pragma once
// The renderer's drawing surface: a colour and a depth per pixel, rows top to
// bottom like Image, with the flat drawing that the UI and text need
// (rectangles, pictures, coverage masks). Triangles are in engine/render/Rasterizer.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image;
class DrawRecording;

// A block of pixels: x0 <= x < x1 and y0 <= y < y1, rows counted from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
};

// A rectangle with fractional edges, rows counted from the top.
struct AreaRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Packs a colour (channels 0 to 1) as the surface stores it: bytes r, g, b, a in memory.
std::uint32_t PackColor(Color c);

class FrameBuffer {
public:
    // Sets the size (contents undefined afterwards); non-positive sizes give an empty surface.
    void Resize(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }
    PixelRect bounds() const { return {0, 0, _width, _height}; }
    std::uint32_t* row(int y) { return _color.data() + std::size_t(y) * std::size_t(_width); }
    const std::uint32_t* row(int y) const { return _color.data() + std::size_t(y) * std::size_t(_width); }
    float* depthRow(int y) { return _depth.data() + std::size_t(y) * std::size_t(_width); }

    // Sets every pixel of `area` to `c` (opaque).
    void Fill(PixelRect area, Color c);
    // Sets the depth of `area` to "nothing drawn yet".
    void ClearDepth(PixelRect area);
    // Blends a rectangle of colour `c`; edges that fall inside a pixel cover it in part.
    void BlendRect(AreaRect r, Color c, PixelRect clip);
    // As BlendRect with corners rounded to `radius` pixels.
    void BlendRoundedRect(AreaRect r, float radius, Color c, PixelRect clip);
    // The part of a radial fill that is drawn: a clockwise sweep from twelve o'clock.
    struct Sweep {
        float amount = 1;  // 0 to 1 of the full turn
    };
    // Draws the part (u0, v0)-(u1, v1) of `picture` (0 to 1, v from the top) into `dst`,
    // multiplied by `tint` and blended; with `sweep`, only that part of the rectangle.
    void DrawImage(const Image& picture, AreaRect dst, AreaRect uv, Color tint, PixelRect clip,
                   const Sweep* sweep = nullptr);
    // Draws the whole of `picture` into `dst` turned about the rectangle's centre by `degrees`
    // (positive turns counter-clockwise on screen, as a z angle does in a y-up world), multiplied
    // by `tint` and blended; the turned picture may reach outside `dst` (never outside `clip`).
    void DrawImageTurned(const Image& picture, AreaRect dst, float degrees, Color tint, PixelRect clip);
    // Blends `c` through a coverage mask (one byte a pixel) whose top left corner lands on (x, y).
    void DrawMask(const std::uint8_t* mask, int maskWidth, int maskHeight, int x, int y, Color c, PixelRect clip);
    // The same with the mask stretched over `dst` (between mask pixels the coverage is
    // interpolated, and nothing lies beyond the mask's edge): text grown or shrunk as a block.
    void DrawMaskScaled(const std::uint8_t* mask, int maskWidth, int maskHeight, AreaRect dst, Color c, PixelRect clip);
    // Copies the pixels (opaque) into `out`, resizing it.
    void CopyTo(Image& out) const;

    // While a recording is given, the drawing calls above (and DrawTriangle) are kept in it
    // instead of drawn; nullptr draws straight again.
    void RecordInto(DrawRecording* recording) { _recording = recording; }
    DrawRecording* recording() const { return _recording; }
    // Keeps `owner` of a picture or mask just drawn alive until the recording is replayed
    // (nothing when drawing straight).
    void Hold(const std::shared_ptr<const void>& owner);

private:
    int _width = 0, _height = 0;
    DrawRecording* _recording = nullptr;  // where the calls go instead, while set
    std::vector<std::uint32_t> _color;
    std::vector<float> _depth;
};

// Mixes `src` (straight alpha 0 to 255 in `alpha`) over the surface pixel `dst`.
inline std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src, unsigned alpha) {
    if (alpha >= 255) return src | 0xFF000000u;
    if (alpha == 0) return dst;
    unsigned inv = 255 - alpha;
    unsigned rb = ((src & 0x00FF00FFu) * alpha + (dst & 0x00FF00FFu) * inv + 0x00800080u);
    unsigned g = ((src & 0x0000FF00u) * alpha + (dst & 0x0000FF00u) * inv + 0x00008000u);
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    return rb | g | 0xFF000000u;
}

}  // namespace engine
