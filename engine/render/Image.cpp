/*
 * Fills and reads pictures kept as one flat byte array. Get and Set both ask Contains before they
 * compute an address, so a bad coordinate never reaches the array.
 */
#include "engine/render/Image.h"

#include <cstddef>

namespace engine {

namespace {
// Where the pixel at (x, y) starts in rgba.
std::size_t Offset(const Image& image, int x, int y) {
    // The casts come before the multiplication so that a big picture does not overflow int. In a
    // picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}
}  // namespace

Image Image::Filled(int width, int height, Pixel fill) {
    Image image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = fill.r;
        image.rgba[i + 1] = fill.g;
        image.rgba[i + 2] = fill.b;
        image.rgba[i + 3] = fill.a;
    }
    return image;
}

bool Image::Valid() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

bool Image::Contains(int x, int y) const {
    // The sizes and rgba are public and may disagree, hence the second test against the real array
    // length. It runs last because Offset needs non-negative coordinates.
    return x >= 0 && y >= 0 && x < width && y < height &&
           Offset(*this, x, y) + 4 <= rgba.size();
}

Pixel Image::Get(int x, int y) const {
    if (!Contains(x, y)) return {};
    const std::uint8_t* p = rgba.data() + Offset(*this, x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Pixel pixel) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = rgba.data() + Offset(*this, x, y);
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

}  // namespace engine
