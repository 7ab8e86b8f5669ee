// The surface's blended rectangles and pictures against the plain sum for each
// pixel: the quick paths (runs of fully covered pixels, rounded corners decided
// without a square root, texel rows read once per row, two channels mixed at
// once) must give the very same bytes, over a table of awkward cases drawn over
// a noisy background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {
// The surface is small and odd-sized, so that every pixel can be compared and some test areas
// reach past its edges.
constexpr int kW = 61, kH = 47;

// The part of pixel i, which spans i to i + 1, that lies between lo and hi. With lo 3.25 and a
// distant hi, pixel 3 gets 0.75 and pixel 2 gets 0.
float Overlap(int i, float lo, float hi) { return std::max(0.f, std::min(float(i + 1), hi) - std::max(float(i), lo)); }
std::uint8_t Channel(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Rounds outwards so that partly covered pixels are included: 3.25 to 50.5 becomes columns 3 up
// to, but not including, 51.
PixelRect Covered(const AreaRect& r, const PixelRect& clip) {
    return PixelRect{int(std::floor(r.x0)), int(std::floor(r.y0)), int(std::ceil(r.x1)), int(std::ceil(r.y1))}.Intersect(clip);
}

std::uint32_t Texel(const Image& img, int x, int y) {
    std::uint32_t v;
    std::memcpy(&v, img.rgba.data() + (std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4, 4);
    return v;
}

// The four nearest texels mixed one channel at a time.
std::uint32_t Filtered(const Image& img, float tx, float ty) {
    // Texel centres lie at half units, so the shift makes whole numbers fall on centres: 2.25
    // becomes 1.75, a quarter of texel 1 and three quarters of texel 2.
    tx -= 0.5f;
    ty -= 0.5f;
    float fx0 = std::floor(tx), fy0 = std::floor(ty);
    int x0 = int(fx0), y0 = int(fy0);
    unsigned wx = unsigned((tx - fx0) * 256.f), wy = unsigned((ty - fy0) * 256.f);
    // The right and lower neighbours are taken before x0 and y0 are clamped. At x0 = -1 both
    // columns become 0 and the edge texel stands alone; clamping first would mix in column 1.
    int x1 = std::clamp(x0 + 1, 0, img.width - 1), y1 = std::clamp(y0 + 1, 0, img.height - 1);
    x0 = std::clamp(x0, 0, img.width - 1);
    y0 = std::clamp(y0, 0, img.height - 1);
    std::uint32_t a = Texel(img, x0, y0), b = Texel(img, x1, y0), c = Texel(img, x0, y1), d = Texel(img, x1, y1);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        unsigned ca = (a >> shift) & 255, cb = (b >> shift) & 255, cc = (c >> shift) & 255, cd = (d >> shift) & 255;
        unsigned top = ca * (256 - wx) + cb * wx, bottom = cc * (256 - wx) + cd * wx;
        // The weights of both directions multiply to 65536 in total, so adding 32768 before the
        // shift rounds to the nearest value.
        out |= std::min((top * (256 - wy) + bottom * wy + 32768) >> 16, 255u) << shift;
    }
    return out;
}

// The reference for BlendRect: coverage is worked out afresh for each pixel, with no shortcut for
// runs.
void PlainRect(FrameBuffer& fb, AreaRect r, Color c, PixelRect clip) {
    PixelRect p = Covered(r, clip.Intersect(fb.bounds()));
    if (p.empty() || c.a <= 0) return;
    float a = std::clamp(c.a, 0.f, 1.f) * 255.f;
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = p.x0; x < p.x1; ++x) {
            // Only the first and last columns can be partly covered sideways; those between are
            // full. If the clip cut the area there, the overlap simply comes out as 1.
            float cover = Overlap(y, r.y0, r.y1) * ((x == p.x0 || x == p.x1 - 1) ? Overlap(x, r.x0, r.x1) : 1.f);
            // Half alpha on a pixel covered by 0.75 gives 127.5 * 0.75 + 0.5 = 96.1, blended as
            // 96.
            fb.row(y)[x] = BlendPixel(fb.row(y)[x], PackColor(c), unsigned(a * cover + 0.5f));
        }
}

void PlainRounded(FrameBuffer& fb, AreaRect r, float radius, Color c, PixelRect clip) {
    float hw = (r.x1 - r.x0) * 0.5f, hh = (r.y1 - r.y0) * 0.5f;
    radius = std::clamp(radius, 0.f, std::min(hw, hh));
    // Radii under half a pixel are drawn as a plain rectangle, whose edges go by overlap and not
    // by distance.
    if (radius < 0.5f) return PlainRect(fb, r, c, clip);
    PixelRect p = Covered(r, clip.Intersect(fb.bounds()));
    if (p.empty() || c.a <= 0) return;
    float a = std::clamp(c.a, 0.f, 1.f) * 255.f;
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = p.x0; x < p.x1; ++x) {
            // qx and qy say how far the pixel's centre lies beyond the core left when the radius
            // is taken off each side. They are negative inside it.
            float qx = std::fabs(float(x) + 0.5f - (r.x0 + hw)) - (hw - radius);
            float qy = std::fabs(float(y) + 0.5f - (r.y0 + hh)) - (hh - radius);
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
            // d is the signed distance to the outline, negative inside. Coverage is 0.5 on the
            // outline, and reaches 1 half a pixel inside and 0 half a pixel outside.
            float cover = std::clamp(0.5f - d, 0.f, 1.f);
            if (cover > 0) fb.row(y)[x] = BlendPixel(fb.row(y)[x], PackColor(c), unsigned(a * cover + 0.5f));
        }
}

void PlainImage(FrameBuffer& fb, const Image& pic, AreaRect dst, AreaRect uv, Color tint, PixelRect clip) {
    PixelRect p = Covered(dst, clip.Intersect(fb.bounds()));
    float dw = dst.x1 - dst.x0, dh = dst.y1 - dst.y0;
    if (p.empty() || tint.a <= 0 || dw <= 0 || dh <= 0) return;
    float pw = float(pic.width), ph = float(pic.height);
    // Texels stepped over for each pixel drawn, in each direction.
    float sx = (uv.x1 - uv.x0) * pw / dw, sy = (uv.y1 - uv.y0) * ph / dh;
    int top = int(std::floor(dst.y0));
    // tx0 belongs to the first visible column, but ty0 to the top row before clipping; the loop
    // therefore counts x from p.x0 and y from top.
    float tx0 = uv.x0 * pw + (float(p.x0) + 0.5f - dst.x0) * sx, ty0 = uv.y0 * ph + (float(top) + 0.5f - dst.y0) * sy;
    // At one texel a pixel the texel is read directly, without filtering.
    bool exact = std::fabs(sx - 1) < 1e-3f && std::fabs(sy - 1) < 1e-3f;
    // One is added so that a full tint changes nothing: 255 * 256 >> 8 is 255 again. A tint of 0.5
    // is 128 + 1, and turns 255 into 128.
    unsigned tr = Channel(tint.r) + 1, tg = Channel(tint.g) + 1, tb = Channel(tint.b) + 1;
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = p.x0; x < p.x1; ++x) {
            float tx = tx0 + float(x - p.x0) * sx, ty = ty0 + float(y - top) * sy;
            std::uint32_t t = exact ? Texel(pic, std::clamp(int(tx), 0, pic.width - 1), std::clamp(int(ty), 0, pic.height - 1))
                                    : Filtered(pic, tx, ty);
            float cover = Overlap(y, dst.y0, dst.y1) * std::clamp(tint.a, 0.f, 1.f) *
                          ((x == p.x0 || x == p.x1 - 1) ? Overlap(x, dst.x0, dst.x1) : 1.f);
            unsigned alpha = unsigned(float(t >> 24) * cover + 0.5f);
            if (!alpha) continue;
            // The top byte stays empty, since alpha is handed to BlendPixel separately.
            std::uint32_t src = (((t & 255) * tr) >> 8) | ((((t >> 8) & 255) * tg) >> 8) << 8 |
                                ((((t >> 16) & 255) * tb) >> 8) << 16;
            fb.row(y)[x] = BlendPixel(fb.row(y)[x], src, alpha);
        }
}

// Two surfaces with the same noise, one for the surface's own drawing and one for the plain sums.
struct Pair {
    FrameBuffer quick, plain;
    explicit Pair(unsigned seed) {
        std::mt19937 random(seed);
        quick.Resize(kW, kH);
        plain.Resize(kW, kH);
        // One random number goes to both surfaces, so they start out equal. The top byte is set to
        // make the background opaque.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) quick.row(y)[x] = plain.row(y)[x] = std::uint32_t(random()) | 0xFF000000u;
    }
    bool Same() const {
        // Compared row by row through row(), so nothing is assumed about how rows follow each
        // other in memory.
        for (int y = 0; y < kH; ++y)
            if (std::memcmp(quick.row(y), plain.row(y), kW * 4) != 0) return false;
        return true;
    }
};

// A picture of noise whose alpha is often 0 or 255, as cut-out pictures are.
Image Noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    Image img = Image::Filled(w, h);
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = std::uint8_t(random());
    // Alpha bytes sit at 3, 7, 11 and so on, whose remainders by 3 run 0, 1, 2. The texels
    // therefore take turns at clear, opaque and random alpha.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : img.rgba[i];
    return img;
}

const PixelRect kWhole{0, 0, kW, kH}, kCut{5, 7, 40, 33};
// The last two alphas sit next to the limits: 0.001 rounds to 0 of 255, and 0.998 to 254, just
// short of opaque.
const Color kColours[] = {{1, 0.5f, 0.25f, 1}, {0.2f, 0.9f, 0.4f, 0.5f}, {0.7f, 0.1f, 1, 0.001f}, {0.3f, 0.3f, 0.8f, 0.998f}};
// Fractional edges, an area past the top, left and bottom, a single pixel, one narrower than a
// pixel, the whole surface, and one past the right edge.
const AreaRect kAreas[] = {{3.25f, 2.75f, 50.5f, 40.1f}, {-8.6f, -4.2f, 20.3f, 60}, {10, 10, 11, 11},
                           {10.4f, 5.5f, 10.9f, 30.25f}, {0, 0, float(kW), float(kH)}, {30.5f, 20.5f, 70, 45.75f}};

TEST(FrameBuffer, BlendedRectanglesAreTheSumOfEachPixel) {
    unsigned seed = 1;
    for (const AreaRect& r : kAreas)
        for (const Color& c : kColours)
            for (const PixelRect& clip : {kWhole, kCut}) {
                Pair pair(seed++);
                pair.quick.BlendRect(r, c, clip);
                PlainRect(pair.plain, r, c, clip);
                EXPECT_TRUE(pair.Same()) << "rect " << r.x0 << "," << r.y0 << " alpha " << c.a;
            }
}

TEST(FrameBuffer, RoundedRectanglesAreTheSumOfEachPixel) {
    unsigned seed = 100;
    // 0.4 takes the plain rectangle's path, and 100 is cut down to half the shorter side.
    for (const AreaRect& r : kAreas)
        for (float radius : {0.4f, 0.6f, 1.5f, 1.7f, 4.f, 12.5f, 100.f})
            for (const Color& c : kColours) {
                Pair pair(seed++);
                pair.quick.BlendRoundedRect(r, radius, c, kCut);
                PlainRounded(pair.plain, r, radius, c, kCut);
                EXPECT_TRUE(pair.Same()) << "rect " << r.x0 << "," << r.y0 << " radius " << radius << " alpha " << c.a;
            }
}

TEST(FrameBuffer, PicturesAreTheSumOfEachPixelScaledOrNot) {
    const Image picture = Noise(9, 7, 5);
    // As 9 by 7 as the picture itself, so the whole picture is copied unscaled; the second uv
    // range still scales it.
    const AreaRect exactly{4, 6, 13, 13};  // one texel a pixel
    const AreaRect uvs[] = {{0, 0, 1, 1}, {0.25f, 0.1f, 0.8f, 0.9f}};
    const Color tints[] = {{1, 1, 1, 1}, {1, 0.5f, 0.25f, 0.7f}, {0.9f, 0.9f, 1, 0.03f}};
    unsigned seed = 200;
    for (const AreaRect& r : {kAreas[0], kAreas[1], kAreas[3], kAreas[5], exactly})
        for (const AreaRect& uv : uvs)
            for (const Color& tint : tints)
                for (const PixelRect& clip : {kWhole, kCut}) {
                    Pair pair(seed++);
                    pair.quick.DrawImage(picture, r, uv, tint, clip);
                    PlainImage(pair.plain, picture, r, uv, tint, clip);
                    EXPECT_TRUE(pair.Same()) << "into " << r.x0 << "," << r.y0 << " uv " << uv.x0 << " tint a " << tint.a;
                }
}

TEST(FrameBuffer, AStretchedMaskIsTheMaskAtOnePixelEachAndGrowsWithoutSpillingBeyondItsRectangle) {
    std::vector<std::uint8_t> mask(7 * 5);
    std::mt19937 random(9);
    for (auto& m : mask) m = std::uint8_t(random() % 3 == 0 ? 0 : random());
    for (const Color& c : kColours)
        for (const PixelRect& clip : {kWhole, kCut}) {
            Pair pair(300);
            // The target is 19 - 12 = 7 wide and 14 - 9 = 5 high, the mask's own size, so DrawMask
            // at 12, 9 must give the same bytes.
            pair.quick.DrawMaskScaled(mask.data(), 7, 5, {12, 9, 19, 14}, c, clip);  // one mask pixel a pixel
            pair.plain.DrawMask(mask.data(), 7, 5, 12, 9, c, clip);
            EXPECT_TRUE(pair.Same()) << "colour a " << c.a;
        }
    // A fully covered 2x2 mask over 8x8 pixels: the inside fully covered, nothing drawn outside.
    const std::uint8_t full[4] = {255, 255, 255, 255};
    Pair pair(301);
    pair.quick.DrawMaskScaled(full, 2, 2, {10, 10, 18, 18}, kColours[0], kWhole);
    // Each mask pixel becomes 4 wide, with centres at 12 and 16. Between those centres the
    // neighbours are all 255, so full coverage is expected there.
    PlainRect(pair.plain, {12, 12, 16, 16}, kColours[0], kWhole);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The ring between the 8x8 target and its 4x4 inside is left out of the comparison;
            // everything else must match, including the untouched background.
            const bool edge = x >= 10 && x < 18 && y >= 10 && y < 18 && !(x >= 12 && x < 16 && y >= 12 && y < 16);
            if (!edge) {
                EXPECT_EQ(pair.quick.row(y)[x], pair.plain.row(y)[x]) << x << "," << y;
            }
        }
}

}  // namespace
