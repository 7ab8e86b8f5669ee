#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/render/DrawRecording.h"
#include "engine/render/Image.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "pixels are packed for little-endian machines");

namespace {
std::uint8_t Channel(float v) { return std::uint8_t(std::lround(Mathf::Clamp01(v) * 255.f)); }

// How much of the pixel span [i, i + 1) lies inside [lo, hi).
float Overlap(int i, float lo, float hi) {
    return std::max(0.f, std::min(float(i + 1), hi) - std::max(float(i), lo));
}

// The pixels whose area meets `r`, inside `clip`.
PixelRect Covered(const AreaRect& r, const PixelRect& clip) {
    PixelRect p{int(std::floor(r.x0)), int(std::floor(r.y0)), int(std::ceil(r.x1)), int(std::ceil(r.y1))};
    return p.Intersect(clip);
}

std::uint32_t Load(const std::uint8_t* texel) {
    std::uint32_t v;
    std::memcpy(&v, texel, 4);
    return v;
}

const std::uint8_t* TexelRow(const Image& img, int y) {
    return img.rgba.data() + std::size_t(y) * std::size_t(img.width) * 4;
}

// The four texels a, b (to its right), c (below a) and d mixed by wx across and wy down (0 to
// 256 each). Two channels are worked at once, each in a lane wide enough for its largest sum
// (255 * 256 across, then that * 256 down), so the result is that of one channel at a time.
std::uint32_t Mix4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, unsigned wx, unsigned wy) {
    constexpr std::uint32_t kPair = 0x00FF00FFu;
    const unsigned ix = 256 - wx, iy = 256 - wy;
    const std::uint32_t topRB = (a & kPair) * ix + (b & kPair) * wx, topGA = ((a >> 8) & kPair) * ix + ((b >> 8) & kPair) * wx;
    const std::uint32_t lowRB = (c & kPair) * ix + (d & kPair) * wx, lowGA = ((c >> 8) & kPair) * ix + ((d >> 8) & kPair) * wx;
    auto widen = [](std::uint32_t v) { return std::uint64_t(v & 0xFFFFu) | std::uint64_t(v >> 16) << 32; };
    constexpr std::uint64_t kHalf = 0x0000800000008000ull;
    const std::uint64_t rb = widen(topRB) * iy + widen(lowRB) * wy + kHalf;
    const std::uint64_t ga = widen(topGA) * iy + widen(lowGA) * wy + kHalf;
    return std::uint32_t((rb >> 16) & 255) | std::uint32_t((ga >> 16) & 255) << 8 | std::uint32_t((rb >> 48) & 255) << 16 |
           std::uint32_t((ga >> 48) & 255) << 24;
}

// The two rows of a picture that a filtered read at texel row `ty` (centres at .5) mixes.
struct FilterRows {
    const std::uint8_t *top, *bottom;
    unsigned wy;
    FilterRows(const Image& img, float ty) {
        ty -= 0.5f;
        float fy0 = std::floor(ty);
        int y0 = int(fy0);
        wy = unsigned((ty - fy0) * 256.f);
        int y1 = std::clamp(y0 + 1, 0, img.height - 1);
        y0 = std::clamp(y0, 0, img.height - 1);
        top = TexelRow(img, y0);
        bottom = TexelRow(img, y1);
    }
    // The colour at texel column `tx` of these rows, filtered between the four nearest.
    std::uint32_t At(const Image& img, float tx) const {
        tx -= 0.5f;
        float fx0 = std::floor(tx);
        int x0 = int(fx0);
        unsigned wx = unsigned((tx - fx0) * 256.f);
        std::size_t x1 = std::size_t(std::clamp(x0 + 1, 0, img.width - 1)) * 4;
        std::size_t x = std::size_t(std::clamp(x0, 0, img.width - 1)) * 4;
        return Mix4(Load(top + x), Load(top + x1), Load(bottom + x), Load(bottom + x1), wx, wy);
    }
};

// The picture's colour at (tx, ty) in texels (centres at .5), filtered between the four nearest.
std::uint32_t SampleBilinear(const Image& img, float tx, float ty) { return FilterRows(img, ty).At(img, tx); }

// BlendPixel of one colour at one alpha, its share of the sums worked out once.
struct Blender {
    std::uint32_t src, rb, g;
    unsigned alpha, inv;
    Blender(std::uint32_t colour, unsigned a)
        : src(colour | 0xFF000000u),
          rb((colour & 0x00FF00FFu) * a + 0x00800080u),
          g((colour & 0x0000FF00u) * a + 0x00008000u),
          alpha(a),
          inv(255 - std::min(a, 255u)) {}
    std::uint32_t operator()(std::uint32_t dst) const {
        if (alpha >= 255) return src;
        if (alpha == 0) return dst;
        std::uint32_t r = rb + (dst & 0x00FF00FFu) * inv, gg = g + (dst & 0x0000FF00u) * inv;
        r = ((r + ((r >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        gg = ((gg + ((gg >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
        return r | gg | 0xFF000000u;
    }
    // Over `n` pixels from `out`.
    void Run(std::uint32_t* out, int n) const {
        if (alpha == 0 || n <= 0) return;
        if (alpha >= 255) return void(std::fill(out, out + n, src));
        for (int i = 0; i < n; ++i) out[i] = (*this)(out[i]);
    }
};
}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

std::uint32_t PackColor(Color c) {
    return std::uint32_t(Channel(c.r)) | std::uint32_t(Channel(c.g)) << 8 | std::uint32_t(Channel(c.b)) << 16 |
           std::uint32_t(Channel(c.a)) << 24;
}

void FrameBuffer::Resize(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    _width = width;
    _height = height;
    _color.resize(std::size_t(width) * std::size_t(height));
    _depth.resize(std::size_t(width) * std::size_t(height));
}

void FrameBuffer::Fill(PixelRect area, Color c) {
    area = area.Intersect(bounds());
    if (_recording) return _recording->Add(DrawRecording::Fill{area, c}, area.y0, area.y1);
    std::uint32_t v = PackColor(c) | 0xFF000000u;
    for (int y = area.y0; y < area.y1; ++y) std::fill(row(y) + area.x0, row(y) + area.x1, v);
}

void FrameBuffer::ClearDepth(PixelRect area) {
    area = area.Intersect(bounds());
    if (_recording) return _recording->Add(DrawRecording::ClearDepth{area}, area.y0, area.y1);
    for (int y = area.y0; y < area.y1; ++y) std::fill(depthRow(y) + area.x0, depthRow(y) + area.x1, -FLT_MAX);
}

void FrameBuffer::BlendRect(AreaRect r, Color c, PixelRect clip) {
    PixelRect p = Covered(r, clip.Intersect(bounds()));
    if (p.empty() || c.a <= 0) return;
    if (_recording) return _recording->Add(DrawRecording::BlendRect{r, c, clip}, p.y0, p.y1);
    std::uint32_t src = PackColor(c);
    float a = Mathf::Clamp01(c.a) * 255.f;
    const int last = p.x1 - 1;
    for (int y = p.y0; y < p.y1; ++y) {
        float cy = Overlap(y, r.y0, r.y1);
        std::uint32_t* out = row(y);
        // The end pixels may be covered in part; the ones between are covered as much as the row.
        out[p.x0] = BlendPixel(out[p.x0], src, unsigned(a * (cy * Overlap(p.x0, r.x0, r.x1)) + 0.5f));
        if (last > p.x0) out[last] = BlendPixel(out[last], src, unsigned(a * (cy * Overlap(last, r.x0, r.x1)) + 0.5f));
        Blender(src, unsigned(a * cy + 0.5f)).Run(out + p.x0 + 1, last - p.x0 - 1);
    }
}

void FrameBuffer::BlendRoundedRect(AreaRect r, float radius, Color c, PixelRect clip) {
    float hw = (r.x1 - r.x0) * 0.5f, hh = (r.y1 - r.y0) * 0.5f;
    radius = std::clamp(radius, 0.f, std::min(hw, hh));
    if (radius < 0.5f) return BlendRect(r, c, clip);
    PixelRect p = Covered(r, clip.Intersect(bounds()));
    if (p.empty() || c.a <= 0) return;
    if (_recording) return _recording->Add(DrawRecording::BlendRect{r, c, clip, radius}, p.y0, p.y1);
    std::uint32_t src = PackColor(c);
    float a = Mathf::Clamp01(c.a) * 255.f;
    float cx = r.x0 + hw, cy = r.y0 + hh;
    // Inside the straight part of both axes the distance is at most -radius <= -0.5: fully covered.
    const Blender full(src, unsigned(a + 0.5f));
    // Elsewhere the distance is |(ox, oy)| - radius; squared lengths more than a pixel and a half
    // inside or outside the outline are fully covered or not at all, whatever the rounding.
    const float inner = radius > 1.5f ? (radius - 1.5f) * (radius - 1.5f) : -1.f, outer = (radius + 1.5f) * (radius + 1.5f);
    for (int y = p.y0; y < p.y1; ++y) {
        float qy = std::fabs(float(y) + 0.5f - cy) - (hh - radius);
        std::uint32_t* out = row(y);
        for (int x = p.x0; x < p.x1; ++x) {
            float qx = std::fabs(float(x) + 0.5f - cx) - (hw - radius);
            if (qx <= 0 && qy <= 0) {
                out[x] = full(out[x]);
                continue;
            }
            // Signed distance to the rounded outline (negative inside).
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            float length2 = ox * ox + oy * oy;
            if (length2 <= inner) {
                out[x] = full(out[x]);
                continue;
            }
            if (length2 >= outer) continue;
            float d = std::sqrt(length2) + std::min(std::max(qx, qy), 0.f) - radius;
            float cover = Mathf::Clamp01(0.5f - d);
            if (cover > 0) out[x] = BlendPixel(out[x], src, unsigned(a * cover + 0.5f));
        }
    }
}

void FrameBuffer::DrawImage(const Image& picture, AreaRect dst, AreaRect uv, Color tint, PixelRect clip,
                            const Sweep* sweep) {
    if (!picture.Valid() || tint.a <= 0) return;
    PixelRect p = Covered(dst, clip.Intersect(bounds()));
    float dw = dst.x1 - dst.x0, dh = dst.y1 - dst.y0;
    if (p.empty() || dw <= 0 || dh <= 0) return;
    if (sweep && sweep->amount <= 0) return;
    if (_recording) {
        DrawRecording::DrawImage call{&picture, dst, uv, tint, clip, sweep != nullptr, sweep ? *sweep : Sweep{}};
        return _recording->Add(call, p.y0, p.y1);
    }
    float pw = float(picture.width), ph = float(picture.height);
    // Texels per pixel along each axis, and the texel under the first pixel centre; rows are
    // counted from the picture's own top row, so that a band of rows gets the same texels.
    const int top = int(std::floor(dst.y0));
    float sx = (uv.x1 - uv.x0) * pw / dw, sy = (uv.y1 - uv.y0) * ph / dh;
    float tx0 = uv.x0 * pw + (float(p.x0) + 0.5f - dst.x0) * sx;
    float ty0 = uv.y0 * ph + (float(top) + 0.5f - dst.y0) * sy;
    bool exact = std::fabs(sx - 1) < 1e-3f && std::fabs(sy - 1) < 1e-3f;
    unsigned tr = Channel(tint.r) + 1, tg = Channel(tint.g) + 1, tb = Channel(tint.b) + 1;
    float ta = Mathf::Clamp01(tint.a);
    float cxs = dst.x0 + dw * 0.5f, cys = dst.y0 + dh * 0.5f;
    float limit = sweep ? std::min(1.f, sweep->amount) * 2 * Mathf::PI : 0;
    const bool swept = sweep && limit < 2 * Mathf::PI;
    const bool white = tr == 256 && tg == 256 && tb == 256;  // the tint leaves the colours as they are
    for (int y = p.y0; y < p.y1; ++y) {
        float ty = ty0 + float(y - top) * sy;
        float cy = Overlap(y, dst.y0, dst.y1) * ta;
        std::uint32_t* out = row(y);
        // The picture's rows this row reads: the nearest one, or the two it filters between.
        const std::uint8_t* nearest = TexelRow(picture, std::clamp(int(ty), 0, picture.height - 1));
        const FilterRows filtered(picture, ty);
        for (int x = p.x0; x < p.x1; ++x) {
            if (swept) {
                float angle = std::atan2(float(x) + 0.5f - cxs, cys - float(y) - 0.5f);
                if (angle < 0) angle += 2 * Mathf::PI;
                if (angle > limit) continue;
            }
            float tx = tx0 + float(x - p.x0) * sx;
            std::uint32_t t = exact ? Load(nearest + std::size_t(std::clamp(int(tx), 0, picture.width - 1)) * 4)
                                    : filtered.At(picture, tx);
            float cover = cy * ((x == p.x0 || x == p.x1 - 1) ? Overlap(x, dst.x0, dst.x1) : 1.f);
            // Fully covered, the texel's own alpha is what the sum below rounds to.
            unsigned alpha = cover == 1.f ? t >> 24 : unsigned(float(t >> 24) * cover + 0.5f);
            if (!alpha) continue;
            std::uint32_t src = white ? t & 0x00FFFFFFu
                                      : (((t & 255) * tr) >> 8) | ((((t >> 8) & 255) * tg) >> 8) << 8 |
                                            ((((t >> 16) & 255) * tb) >> 8) << 16;
            out[x] = BlendPixel(out[x], src, alpha);
        }
    }
}

void FrameBuffer::DrawImageTurned(const Image& picture, AreaRect dst, float degrees, Color tint, PixelRect clip) {
    if (!picture.Valid() || tint.a <= 0) return;
    float dw = dst.x1 - dst.x0, dh = dst.y1 - dst.y0;
    if (dw <= 0 || dh <= 0) return;
    // Rows run downwards, so a counter-clockwise turn on screen is a clockwise one in pixel space.
    float rad = -degrees * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
    float cx = dst.x0 + dw * 0.5f, cy = dst.y0 + dh * 0.5f;
    float ex = (std::fabs(c) * dw + std::fabs(s) * dh) * 0.5f, ey = (std::fabs(s) * dw + std::fabs(c) * dh) * 0.5f;
    PixelRect p = Covered({cx - ex, cy - ey, cx + ex, cy + ey}, clip.Intersect(bounds()));
    if (p.empty()) return;
    if (_recording) return _recording->Add(DrawRecording::DrawImageTurned{&picture, dst, degrees, tint, clip}, p.y0, p.y1);
    float pw = float(picture.width), ph = float(picture.height);
    unsigned tr = Channel(tint.r) + 1, tg = Channel(tint.g) + 1, tb = Channel(tint.b) + 1;
    float ta = Mathf::Clamp01(tint.a);
    for (int y = p.y0; y < p.y1; ++y) {
        std::uint32_t* out = row(y);
        float ry = float(y) + 0.5f - cy;
        for (int x = p.x0; x < p.x1; ++x) {
            float rx = float(x) + 0.5f - cx;
            // The pixel centre turned back into the unturned rectangle, 0 to 1 across it.
            float u = (c * rx + s * ry) / dw + 0.5f, v = (-s * rx + c * ry) / dh + 0.5f;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            std::uint32_t t = SampleBilinear(picture, u * pw, v * ph);
            unsigned alpha = unsigned(float(t >> 24) * ta + 0.5f);
            if (!alpha) continue;
            std::uint32_t src = (((t & 255) * tr) >> 8) | ((((t >> 8) & 255) * tg) >> 8) << 8 |
                                ((((t >> 16) & 255) * tb) >> 8) << 16;
            out[x] = BlendPixel(out[x], src, alpha);
        }
    }
}

void FrameBuffer::DrawMask(const std::uint8_t* mask, int maskWidth, int maskHeight, int x, int y, Color c,
                           PixelRect clip) {
    if (!mask || c.a <= 0) return;
    PixelRect p = PixelRect{x, y, x + maskWidth, y + maskHeight}.Intersect(clip.Intersect(bounds()));
    if (p.empty()) return;
    if (_recording) return _recording->Add(DrawRecording::DrawMask{mask, maskWidth, maskHeight, x, y, c, clip}, p.y0, p.y1);
    std::uint32_t src = PackColor(c);
    unsigned a = Channel(c.a) + 1;
    for (int py = p.y0; py < p.y1; ++py) {
        const std::uint8_t* m = mask + std::size_t(py - y) * std::size_t(maskWidth) - x;
        std::uint32_t* out = row(py);
        for (int px = p.x0; px < p.x1; ++px)
            if (m[px]) out[px] = BlendPixel(out[px], src, (m[px] * a) >> 8);
    }
}

void FrameBuffer::DrawMaskScaled(const std::uint8_t* mask, int maskWidth, int maskHeight, AreaRect dst, Color c,
                                 PixelRect clip) {
    if (!mask || maskWidth <= 0 || maskHeight <= 0 || c.a <= 0) return;
    const float dw = dst.x1 - dst.x0, dh = dst.y1 - dst.y0;
    PixelRect p = Covered(dst, clip.Intersect(bounds()));
    if (p.empty() || dw <= 0 || dh <= 0) return;
    if (_recording)
        return _recording->Add(DrawRecording::DrawMaskScaled{mask, maskWidth, maskHeight, dst, c, clip}, p.y0, p.y1);
    const std::uint32_t src = PackColor(c);
    const unsigned a = Channel(c.a) + 1;
    const float sx = float(maskWidth) / dw, sy = float(maskHeight) / dh;
    // A mask pixel's coverage, none beyond the edge.
    auto at = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= maskWidth || y >= maskHeight) return 0.f;
        return float(mask[std::size_t(y) * std::size_t(maskWidth) + std::size_t(x)]);
    };
    for (int py = p.y0; py < p.y1; ++py) {
        // The mask's coordinates under the pixel's centre, counted between mask pixel centres:
        // each pixel depends only on where it lies, so any band of rows draws the same.
        const float my = (float(py) + 0.5f - dst.y0) * sy - 0.5f;
        const int y0 = int(std::floor(my));
        const float fy = my - float(y0);
        std::uint32_t* out = row(py);
        for (int px = p.x0; px < p.x1; ++px) {
            const float mx = (float(px) + 0.5f - dst.x0) * sx - 0.5f;
            const int x0 = int(std::floor(mx));
            const float fx = mx - float(x0);
            const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
            const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
            const unsigned cover = unsigned(top + (bottom - top) * fy + 0.5f);
            if (cover) out[px] = BlendPixel(out[px], src, (cover * a) >> 8);
        }
    }
}

void FrameBuffer::Hold(const std::shared_ptr<const void>& owner) {
    if (_recording) _recording->Hold(owner);
}

void FrameBuffer::CopyTo(Image& out) const {
    out.width = _width;
    out.height = _height;
    out.rgba.resize(std::size_t(_width) * std::size_t(_height) * 4);
    if (!_color.empty()) std::memcpy(out.rgba.data(), _color.data(), out.rgba.size());
}

}  // namespace engine
