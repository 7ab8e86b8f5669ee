#include "engine/data/Png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/core/Log.h"

// Reading goes through libpng's simplified API, which keeps its setjmp/longjmp
// error handling inside libpng's own frames and reports failures through
// png_image::message. Writing streams rows through the full API, whose error
// jump lands in WriteRows, a function with nothing to destroy.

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

// One write in progress, reached from libpng's callbacks.
struct WriteJob {
    const PngRowSource* row;
    const PngByteSink* sink;
    char message[160];  // why it stopped; a plain array, as it is set just before a long jump
};

void Note(WriteJob& job, const char* text) {
    std::snprintf(job.message, sizeof job.message, "%s", text ? text : "unknown error");
}

// libpng's errors jump back into WriteRows; nothing on the way owns memory.
[[noreturn]] void OnPngError(png_structp png, png_const_charp text) {
    Note(*static_cast<WriteJob*>(png_get_error_ptr(png)), text);
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// libpng's memory (its buffers and the compressor's) comes from the C++ heap like the rest.
png_voidp PngAlloc(png_structp, png_alloc_size_t size) { return ::operator new(size, std::nothrow); }
void PngFree(png_structp, png_voidp p) { ::operator delete(p); }

void OnPngBytes(png_structp png, png_bytep data, png_size_t size) {
    auto& job = *static_cast<WriteJob*>(png_get_io_ptr(png));
    bool taken = false;
    try {
        taken = (*job.sink)(data, size);
    } catch (...) {  // an exception must not pass through libpng's frames
    }
    if (!taken) png_error(png, "the PNG's bytes could not be stored");
}
void OnPngFlush(png_structp) {}

// The writing itself, with libpng's error jump set: no object here has a destructor to skip.
bool WriteRows(png_structp png, png_infop info, WriteJob& job, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &job, OnPngBytes, OnPngFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixels = nullptr;
        try {
            pixels = (*job.row)(y);
        } catch (...) {
        }
        if (!pixels) png_error(png, "a row of the picture is missing");
        png_write_row(png, pixels);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePng(int width, int height, const PngRowSource& row, const PngByteSink& sink, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return false;
    };
    if (width < 1 || height < 1 || width > kMaxPngSide || height > kMaxPngSide)
        return fail("cannot write a PNG of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    if (!row || !sink) return fail("nothing to write the PNG from or to");
    WriteJob job{&row, &sink, {}};
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning, nullptr,
                                                PngAlloc, PngFree);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(png, info, job, width, height);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (!written) return fail(job.message[0] ? job.message : "out of memory");
    return true;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (!image.Valid()) {
        Log::Warning("PNG not written: the image is " + std::to_string(image.width) + "x" +
                     std::to_string(image.height) + " with " + std::to_string(image.rgba.size()) + " bytes");
        return {};
    }
    std::vector<std::uint8_t> bytes;
    const std::size_t stride = std::size_t(image.width) * 4;
    std::string error;
    const bool written = WritePng(
        image.width, image.height, [&](int y) { return image.rgba.data() + stride * std::size_t(y); },
        [&](const std::uint8_t* data, std::size_t size) {
            bytes.insert(bytes.end(), data, data + size);
            return true;
        },
        &error);
    if (written) return bytes;
    Log::Warning("PNG not written: " + error);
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
