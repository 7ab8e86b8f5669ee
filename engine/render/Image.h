#pragma once
// A picture in memory: 8-bit red, green, blue and alpha per pixel, rows top to
// bottom, no padding between rows.
#include <cstdint>
#include <vector>

namespace engine {

// One pixel's colour; alpha 0 is fully transparent, 255 fully opaque.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    // Two pixels are equal when all four channels are.
    bool operator==(const Pixel&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes: r, g, b, a of each pixel in turn.
    std::vector<std::uint8_t> rgba;

    // A width x height image filled with `fill`; empty when either size is not positive.
    static Image Filled(int width, int height, Pixel fill = {});
    // True when the sizes are positive and rgba holds exactly width * height pixels.
    bool Valid() const;
    // True when (x, y) lies inside the image.
    bool Contains(int x, int y) const;
    // The pixel at (x, y); transparent black outside the image.
    Pixel Get(int x, int y) const;
    // Sets the pixel at (x, y); nothing happens outside the image.
    void Set(int x, int y, Pixel pixel);
};

}  // namespace engine
