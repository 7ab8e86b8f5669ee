#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/DrawRecording.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// An attribute that varies linearly over the screen: value = at + dx * x + dy * y.
struct AttributePlane {
    float at = 0, dx = 0, dy = 0;
    float At(float x, float y) const { return at + dx * x + dy * y; }
};

struct Setup {
    float ax, ay, e1x, e1y, e2x, e2y, inv;
    AttributePlane Make(float fa, float fb, float fc) const {
        float d1 = fb - fa, d2 = fc - fa;
        AttributePlane p;
        p.dx = (d1 * e2y - d2 * e1y) * inv;
        p.dy = (d2 * e1x - d1 * e2x) * inv;
        p.at = fa - p.dx * ax - p.dy * ay;
        return p;
    }
};

enum Attr { kDepth, kQ, kU, kV, kLight, kR, kG, kB, kA, kCount };

// Nearest-texel reads from one picture, its sizes read once; outside 0 to 1 the edge texels
// repeat (`Clamp`) or the picture does.
template <bool Clamp>
struct TexelReader {
    const std::uint8_t* rgba;
    int width, height;
    float fw, fh;
    explicit TexelReader(const Image* img)
        : rgba(img ? img->rgba.data() : nullptr),
          width(img ? img->width : 0),
          height(img ? img->height : 0),
          fw(float(width)),
          fh(float(height)) {}
    std::uint32_t operator()(float u, float v) const {
        if constexpr (Clamp) {
            u = std::clamp(u, 0.f, 1.f);
            v = std::clamp(v, 0.f, 1.f);
        } else {
            // Inside the picture already (the common case), taking the whole part away changes nothing.
            if (!(u >= 0.f && u < 1.f)) u -= std::floor(u);
            if (!(v >= 0.f && v < 1.f)) v -= std::floor(v);
        }
        int x = std::min(int(u * fw), width - 1);
        int y = std::min(int(v * fh), height - 1);
        std::uint32_t t;
        std::memcpy(&t, rgba + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4, 4);
        return t;
    }
};

unsigned Byte(float v) { return unsigned(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// How much of a pixel's own colour is left at `distance` ahead: 1 clear, 0 all fog.
float Visibility(const RenderSettings& fog, float distance) {
    switch (fog.fogMode) {
        case FogMode::Linear: {
            float span = fog.fogEndDistance - fog.fogStartDistance;
            if (span <= 0) return distance < fog.fogEndDistance ? 1.f : 0.f;
            return std::clamp((fog.fogEndDistance - distance) / span, 0.f, 1.f);
        }
        case FogMode::Exponential: return std::exp(-fog.fogDensity * std::max(0.f, distance));
        case FogMode::ExponentialSquared: {
            float k = fog.fogDensity * std::max(0.f, distance);
            return std::exp(-k * k);
        }
    }
    return 1;
}

// Spans at least this long look their colours up in a ShadeTable.
constexpr int kTableSpan = 256;

// An opaque textured span's bytes for each texel byte under one light: what the sums in Span give.
struct ShadeTable {
    std::uint32_t r[256], g[256], b[256];
    bool solid[256];  // the texel's alpha leaves the pixel drawn
    void Fill(float lr, float lg, float lb, float alpha) {
        constexpr float k = 1.f / 255.f;
        for (unsigned i = 0; i < 256; ++i) {
            float c = float(i) * k;
            r[i] = std::min(unsigned(lr * c + 0.5f), 255u);
            g[i] = std::min(unsigned(lg * c + 0.5f), 255u) << 8;
            b[i] = std::min(unsigned(lb * c + 0.5f), 255u) << 16;
            solid[i] = i != 0 && !(alpha * c < 0.5f);
        }
    }
};

template <bool Textured, bool Blend, bool VertexColors, bool Fog, bool Clamp>
void Span(FrameBuffer& fb, int y, int x0, int x1, const AttributePlane* p, const RasterStyle& s) {
    const TexelReader<Clamp> texel(Textured ? s.texture : nullptr);
    const bool depthTest = s.depthTest, depthWrite = s.depthWrite;
    std::uint32_t* out = fb.row(y);
    float* zb = fb.depthRow(y);
    float fy = float(y) + 0.5f;
    float fx = float(x0) + 0.5f;
    float d = p[kDepth].At(fx, fy), dd = p[kDepth].dx;
    float q = p[kQ].At(fx, fy), dq = p[kQ].dx;
    float uq = p[kU].At(fx, fy), duq = p[kU].dx;
    float vq = p[kV].At(fx, fy), dvq = p[kV].dx;
    float l = p[kLight].At(fx, fy), dl = p[kLight].dx;
    float cr = p[kR].At(fx, fy), dr = p[kR].dx, cg = p[kG].At(fx, fy), dg = p[kG].dx;
    float cb = p[kB].At(fx, fy), db = p[kB].dx, ca = p[kA].At(fx, fy), da = p[kA].dx;
    const float sr = s.color.r * 255.f, sg = s.color.g * 255.f, sb = s.color.b * 255.f, sa = s.color.a;
    const bool flat = dq == 0.f && q == 1.f;  // no perspective along the span (an orthographic view): no division
    if constexpr (Textured && !Blend && !VertexColors && !Fog) {
        // Evenly lit and long: each channel's byte for every texel byte worked out once for the span.
        if (dl == 0.f && x1 - x0 >= kTableSpan) {
            ShadeTable table;
            table.Fill(sr * l, sg * l, sb * l, sa);
            for (int x = x0; x < x1; ++x, d += dd, q += dq, uq += duq, vq += dvq) {
                if (depthTest && d <= zb[x]) continue;
                float w = flat ? 1.f : 1.f / q;
                std::uint32_t t = texel(uq * w, vq * w);
                if (!table.solid[t >> 24]) continue;  // cut-out textures leave holes when opaque
                out[x] = table.r[t & 255] | table.g[(t >> 8) & 255] | table.b[(t >> 16) & 255] | 0xFF000000u;
                if (depthWrite) zb[x] = d;
            }
            return;
        }
    }
    for (int x = x0; x < x1; ++x, d += dd, q += dq, uq += duq, vq += dvq, l += dl) {
        if constexpr (VertexColors) {
            if (x != x0) cr += dr, cg += dg, cb += db, ca += da;
        }
        if (depthTest && d <= zb[x]) continue;
        float r = sr * l, g = sg * l, b = sb * l, a = sa;
        if constexpr (VertexColors) r *= cr, g *= cg, b *= cb, a *= ca;
        if constexpr (Textured) {
            float w = flat ? 1.f : 1.f / q;
            std::uint32_t t = texel(uq * w, vq * w);
            if ((t >> 24) == 0) continue;  // a clear texel: cut out when opaque, nothing to blend otherwise
            constexpr float k = 1.f / 255.f;
            r *= float(t & 255) * k;
            g *= float((t >> 8) & 255) * k;
            b *= float((t >> 16) & 255) * k;
            a *= float(t >> 24) * k;
            if constexpr (!Blend) {
                if (a < 0.5f) continue;  // cut-out textures leave holes when opaque
            }
        }
        if constexpr (Fog) {
            float seen = Visibility(*s.fog, s.orthographic ? -d : 1.f / q);
            r = s.fog->fogColor.r * 255.f + (r - s.fog->fogColor.r * 255.f) * seen;
            g = s.fog->fogColor.g * 255.f + (g - s.fog->fogColor.g * 255.f) * seen;
            b = s.fog->fogColor.b * 255.f + (b - s.fog->fogColor.b * 255.f) * seen;
        }
        std::uint32_t px = std::min(unsigned(r + 0.5f), 255u) | std::min(unsigned(g + 0.5f), 255u) << 8 |
                           std::min(unsigned(b + 0.5f), 255u) << 16;
        if constexpr (Blend) {
            unsigned alpha = Byte(a);
            if (!alpha) continue;
            out[x] = BlendPixel(out[x], px, alpha);
        } else {
            out[x] = px | 0xFF000000u;
        }
        if (depthWrite) zb[x] = d;
    }
}

using SpanFn = void (*)(FrameBuffer&, int, int, int, const AttributePlane*, const RasterStyle&);

template <int... I>
constexpr std::array<SpanFn, sizeof...(I)> SpanTable(std::integer_sequence<int, I...>) {
    return {Span<(I & 8) != 0, (I & 4) != 0, (I & 2) != 0, (I & 1) != 0, (I & 16) != 0>...};
}

SpanFn PickSpan(const RasterStyle& s) {
    static constexpr auto table = SpanTable(std::make_integer_sequence<int, 32>());
    bool textured = s.texture && s.texture->Valid();
    return table[(textured && s.clampTexture ? 16 : 0) | (textured ? 8 : 0) | (s.blend ? 4 : 0) |
                 (s.vertexColors ? 2 : 0) | (s.fog ? 1 : 0)];
}
}  // namespace

void DrawTriangle(FrameBuffer& target, const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0,
                  const RasterStyle& style) {
    // Corners ordered so that the cross product of the edges is positive: inside, every edge test is >= 0.
    float area = (b0.x - a.x) * (c0.y - a.y) - (b0.y - a.y) * (c0.x - a.x);
    if (!(std::fabs(area) > 1e-8f)) return;
    const RasterVertex& b = area > 0 ? b0 : c0;
    const RasterVertex& c = area > 0 ? c0 : b0;
    area = std::fabs(area);

    PixelRect clip = style.clip.Intersect(target.bounds());
    float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    int y0 = std::max(clip.y0, int(std::ceil(minY - 0.5f)));
    int y1 = std::min(clip.y1, int(std::ceil(maxY - 0.5f)));
    if (y0 >= y1) return;
    if (DrawRecording* recording = target.recording())
        return recording->Add(DrawRecording::Triangle{a, b0, c0, style}, y0, y1);

    Setup su{a.x, a.y, b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, 1.f / area};
    AttributePlane planes[kCount];
    planes[kDepth] = su.Make(a.depth, b.depth, c.depth);
    planes[kQ] = su.Make(a.q, b.q, c.q);
    planes[kU] = su.Make(a.u * a.q, b.u * b.q, c.u * c.q);
    planes[kV] = su.Make(a.v * a.q, b.v * b.q, c.v * c.q);
    planes[kLight] = su.Make(a.light, b.light, c.light);
    if (style.vertexColors) {
        planes[kR] = su.Make(a.color.r, b.color.r, c.color.r);
        planes[kG] = su.Make(a.color.g, b.color.g, c.color.g);
        planes[kB] = su.Make(a.color.b, b.color.b, c.color.b);
        planes[kA] = su.Make(a.color.a, b.color.a, c.color.a);
    }
    SpanFn span = PickSpan(style);

    const RasterVertex* v[3] = {&a, &b, &c};
    for (int y = y0; y < y1; ++y) {
        float yc = float(y) + 0.5f;
        float left = -1e30f, right = 1e30f;
        bool empty = false;
        for (int i = 0; i < 3 && !empty; ++i) {
            const RasterVertex& p = *v[i];
            const RasterVertex& n = *v[(i + 1) % 3];
            if (n.y == p.y) {
                // A level edge: the row is inside only on the triangle's side of it.
                if ((n.x - p.x) * (yc - p.y) < 0) empty = true;
                continue;
            }
            // Where the edge crosses this row, worked out from the same end whichever triangle
            // shares the edge, so that neighbours agree to the last bit and leave no gap.
            bool down = n.y > p.y;
            const RasterVertex& lo = down ? p : n;
            const RasterVertex& hi = down ? n : p;
            float x = lo.x + (yc - lo.y) * (hi.x - lo.x) / (hi.y - lo.y);
            if (n.y < p.y)
                left = std::max(left, x);  // the inside lies to the right of an upward edge
            else
                right = std::min(right, x);
        }
        if (empty) continue;
        int xs = std::max(clip.x0, int(std::ceil(std::max(left, -1e9f) - 0.5f)));
        int xe = std::min(clip.x1, int(std::ceil(std::min(right, 1e9f) - 0.5f)));
        if (xs < xe) span(target, y, xs, xe, planes, style);
    }
}

}  // namespace engine
