#include "engine/data/Png.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

// libpng's simplified API keeps its setjmp/longjmp error handling inside
// libpng's own frames and reports failures through png_image::message, so no
// jump ever crosses the C++ code here.

namespace engine {

namespace {

bool Fail(std::string* error, Image& out, const std::string& text) {
    if (error) *error = text;
    out = Image{};
    return false;
}

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// True when the chunks after the signature run whole up to an IEND chunk. libpng
// stops reading once the pixels are in, so a file cut short after them would
// otherwise pass.
bool ReachesEnd(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 8;
    while (size - pos >= 12) {
        std::size_t length = ReadBigEndian(data + pos);
        if (length > size - pos - 12) return false;
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0) return true;
        pos += 12 + length;
    }
    return false;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (!image.Valid()) {
        Log::Warning("PNG not written: the image is " + std::to_string(image.width) + "x" +
                     std::to_string(image.height) + " with " + std::to_string(image.rgba.size()) + " bytes");
        return {};
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first pass only measures; the second writes into a buffer of that size.
    if (png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
        std::vector<std::uint8_t> bytes(size);
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
            bytes.resize(size);
            return bytes;
        }
    }
    Log::Warning(std::string("PNG not written: ") + png.message);
    png_image_free(&png);
    return {};
}

bool DecodePng(const std::uint8_t* data, std::size_t size, Image& out, std::string* error, int maxSide) {
    if (!data || size == 0) return Fail(error, out, "empty PNG data");
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return Fail(error, out, "not a PNG file");
    // The header chunk comes first: its size is checked before libpng allocates anything.
    if (size < 8 + 8 + 13 || ReadBigEndian(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return Fail(error, out, "bad PNG header: no IHDR chunk first");
    std::uint32_t width = ReadBigEndian(data + 16), height = ReadBigEndian(data + 20);
    std::uint32_t cap = static_cast<std::uint32_t>(std::clamp(maxSide, 1, kMaxPngSide));
    if (width > cap || height > cap)
        return Fail(error, out, "PNG too large: " + std::to_string(width) + "x" + std::to_string(height) +
                                    " (at most " + std::to_string(cap) + "x" + std::to_string(cap) + ")");
    if (!ReachesEnd(data, size)) return Fail(error, out, "truncated PNG: it ends inside a chunk or before IEND");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size))
        return Fail(error, out, std::string("bad PNG header: ") + png.message);
    // 16-bit files without colour information are taken as ordinary sRGB, like 8-bit ones.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        std::string text = std::string("bad PNG data: ") + png.message;
        png_image_free(&png);
        return Fail(error, out, text);
    }
    out = std::move(image);
    return true;
}

}  // namespace engine
