#pragma once
// PNG files to and from images in memory. Any PNG colour type and bit depth is
// read as 8-bit RGBA; images are written as 8-bit RGBA.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// The widest and tallest image the engine handles at all (rendering, encoding).
constexpr int kMaxPngSide = 8192;
// Caps for DecodePng by use: a file's header is checked against them before anything is
// allocated, so a small file claiming a huge picture costs nothing.
constexpr int kIconMaxSide = 512;     // catalogue icons and other downloaded thumbnails
constexpr int kImageMaxSide = 4096;   // textures, photos and screenshots

// Row `y` (0 at the top) of a picture being written: width * 4 bytes r, g, b, a.
using PngRowSource = std::function<const std::uint8_t*(int y)>;
// Takes the next `size` bytes of the file being written; false stops the writing.
using PngByteSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Writes a `width` x `height` RGBA picture as a PNG file in one pass: each row is taken from
// `row` once, compressed, and handed to `sink` as it is ready, so the picture is never copied.
// False and `error` set when the size is not from 1 to kMaxPngSide, a row is missing, or the sink refuses.
bool WritePng(int width, int height, const PngRowSource& row, const PngByteSink& sink, std::string* error);
// The bytes of `image` as a PNG file; empty (and a log warning) when the image is not Valid().
std::vector<std::uint8_t> EncodePng(const Image& image);
// Reads a PNG file held in memory into `out`; false and `error` set (out left empty) when it is
// empty, damaged, or wider or taller than `maxSide` (at most kMaxPngSide).
bool DecodePng(const std::uint8_t* data, std::size_t size, Image& out, std::string* error,
               int maxSide = kImageMaxSide);

}  // namespace engine
