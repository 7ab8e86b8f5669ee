#pragma once
// PNG files to and from images in memory. Any PNG colour type and bit depth is
// read as 8-bit RGBA; images are written as 8-bit RGBA.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// The widest and tallest image DecodePng accepts.
constexpr int kMaxPngSide = 8192;

// The bytes of `image` as a PNG file; empty (and a log warning) when the image is not Valid().
std::vector<std::uint8_t> EncodePng(const Image& image);
// Reads a PNG file held in memory into `out`; false and `error` set (out left empty) when it is empty, damaged or too large.
bool DecodePng(const std::uint8_t* data, std::size_t size, Image& out, std::string* error);

}  // namespace engine
