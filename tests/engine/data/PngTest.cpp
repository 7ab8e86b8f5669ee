/*
 * Checks the reading and writing of PNG pictures against bytes from three sources. The engine's
 * own writer covers round trips, libpng's writer makes the colour types and layouts that the
 * engine only reads, and a hand-built file claims sizes that no real picture here has. Reading
 * turns each of them into rows of four 8-bit channels. A failed read must return false, give a
 * message and leave the image empty.
 */
#include "engine/data/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

// What a test PNG is written with through libpng's own writer.
struct RawPng {
    // The test cases fill this struct by position, so changing the order of its fields changes the
    // meaning of each case.
    int width = 0;
    int height = 0;
    int colorType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    bool interlaced = false;
    // Packed rows exactly as they are stored in the file, top to bottom.
    std::vector<std::uint8_t> rows;
    // Empty means that no palette chunk is written.
    std::vector<png_color> palette;
    // May be shorter than the palette: entries without a value are opaque. With {100, 255} for
    // three colours, the third reads as 255.
    std::vector<png_byte> paletteAlpha;
};

// libpng calls this for each piece of output. The pointer it gets back is the vector that WriteRaw
// registered, which must therefore outlive the writing.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Writes `raw` as PNG into `out`; false when libpng refuses it.
bool WriteRaw(const RawPng& raw, std::vector<std::uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The locals
    // created below are plain numbers, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, nullptr);
    png_set_IHDR(png, info, raw.width, raw.height, raw.bitDepth, raw.colorType,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!raw.palette.empty())
        png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.paletteAlpha.empty())
        png_set_tRNS(png, info, raw.paletteAlpha.data(), static_cast<int>(raw.paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    // The row length comes from the data, which also fits packed formats: three 1-bit pixels in
    // one row are a single byte. The height must not be zero.
    const std::size_t stride = raw.rows.size() / static_cast<std::size_t>(raw.height);
    // An interlaced picture needs seven passes and any other needs one. Full rows are handed over
    // in each pass, and libpng picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < raw.height; ++y)
            png_write_row(png, raw.rows.data() + stride * static_cast<std::size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// A refusal marks the test as failed but does not stop it, and whatever was written up to then is
// returned.
std::vector<std::uint8_t> Written(const RawPng& raw) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(WriteRaw(raw, &bytes));
    return bytes;
}

// Two pixels keep the fill colour and four have their own. One is green with alpha 0, so a codec
// that drops the colour of invisible pixels or multiplies by alpha would be caught.
Image SamplePicture() {
    Image image = Image::Filled(3, 2, {10, 20, 30, 255});
    image.Set(1, 0, {255, 0, 0, 128});
    image.Set(2, 0, {0, 255, 0, 0});
    image.Set(0, 1, {1, 2, 3, 4});
    image.Set(2, 1, {250, 251, 252, 253});
    return image;
}

TEST(PngTest, RoundTripKeepsEveryPixel) {
    Image image = SamplePicture();
    std::vector<std::uint8_t> bytes = EncodePng(image);
    ASSERT_GT(bytes.size(), 8u);
    // png_sig_cmp gives 0 when the eight signature bytes match.
    EXPECT_EQ(png_sig_cmp(bytes.data(), 0, 8), 0);

    Image back;
    std::string error;
    ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngTest, WritingTakesEachRowOnceInOrderAndStreamsTheBytes) {
    // A noisy picture, so the compressed rows come out in several pieces.
    const int width = 301, height = 97;
    std::mt19937 random(5);
    Image image = Image::Filled(width, height);
    for (auto& byte : image.rgba) byte = std::uint8_t(random());
    std::vector<int> rowsAsked;
    std::vector<std::uint8_t> bytes;
    int pieces = 0;
    std::string error;
    ASSERT_TRUE(WritePng(
        width, height,
        [&](int y) {
            rowsAsked.push_back(y);
            // Four bytes per pixel: row 1 starts at byte 301 * 4 = 1204. The pointer leads into
            // the image itself, so no row is copied here.
            return image.rgba.data() + std::size_t(y) * width * 4;
        },
        [&](const std::uint8_t* data, std::size_t size) {
            ++pieces;
            bytes.insert(bytes.end(), data, data + size);
            return true;
        },
        &error))
        << error;
    // Builds 0 to 96. Comparing the whole list catches a row that is skipped, repeated or asked
    // for out of order.
    std::vector<int> eachOnce(height);
    for (int y = 0; y < height; ++y) eachOnce[y] = y;
    EXPECT_EQ(rowsAsked, eachOnce);
    EXPECT_GT(pieces, 2);
    // Writing in pieces and encoding in one go must give the same file, byte for byte.
    EXPECT_EQ(bytes, EncodePng(image));
    Image back;
    ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), back, &error)) << error;
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(PngTest, AWriteThatCannotGoOnStopsWithAnError) {
    const Image image = SamplePicture();
    // Each row has 3 * 4 = 12 bytes, so the oversized case has to be refused before a row is read.
    auto rows = [&](int y) { return image.rgba.data() + std::size_t(y) * 3 * 4; };
    auto keep = [](const std::uint8_t*, std::size_t) { return true; };
    // Counted by the sink of the case that fills up: it accepts two pieces and refuses the third,
    // so the failure falls in the middle of the file.
    int calls = 0;
    struct Case {
        const char* label;
        int width, height;
        PngRowSource row;
        PngByteSink sink;
        const char* error;
    };
    // The causes range from a bad size to a sink that throws. An exception must not leave
    // WritePng; it has to end as false with the same message as a refusal.
    const Case cases[] = {
        {"no pixels", 0, 2, rows, keep, "0x2"},
        {"too wide", kMaxPngSide + 1, 1, rows, keep, "8193x1"},
        {"the store refuses at once", 3, 2, rows, [](const std::uint8_t*, std::size_t) { return false; },
         "could not be stored"},
        {"the store fills up", 3, 2, rows, [&](const std::uint8_t*, std::size_t) { return ++calls < 3; },
         "could not be stored"},
        {"the store throws", 3, 2, rows,
         [](const std::uint8_t*, std::size_t) -> bool { throw std::runtime_error("disk gone"); },
         "could not be stored"},
        {"a row is missing", 3, 2, [&](int y) { return y == 1 ? nullptr : rows(y); }, keep, "row"},
        {"nothing to write from", 3, 2, nullptr, keep, "nothing"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WritePng(c.width, c.height, c.row, c.sink, &error)) << c.label;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
    }
}

TEST(PngTest, EncodeRefusesAnInconsistentImage) {
    Image image = SamplePicture();
    // A 3x2 picture needs 24 bytes; with 23 the size and the data disagree, and writing it would
    // read past the end.
    image.rgba.pop_back();
    EXPECT_TRUE(EncodePng(image).empty());
    EXPECT_TRUE(EncodePng(Image{}).empty());
}

TEST(PngTest, EveryColourTypeIsReadAsRgba8) {
    struct Case {
        const char* label;
        RawPng raw;
        std::vector<Pixel> expected;
    };
    // Packed pixels start at the highest bit: 0b10100000 gives white, black, white, and 0b01100000
    // at two bits gives palette entries 1 and 2. The 16-bit samples repeat their byte, so 0x1212
    // becomes 0x12 whether it is scaled or cut to eight bits.
    const Case cases[] = {
        {"grey 8", {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {0, 200}, {}, {}}, {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"grey 1", {3, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0b10100000}, {}, {}},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey alpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {50, 128}, {}, {}}, {{50, 50, 50, 128}}},
        {"rgb", {1, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3}, {}, {}}, {{1, 2, 3, 255}}},
        {"palette with alpha",
         {3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {1, 0, 2}, {{255, 0, 0}, {0, 0, 255}, {9, 8, 7}}, {100, 255}},
         {{0, 0, 255, 255}, {255, 0, 0, 100}, {9, 8, 7, 255}}},
        {"palette 2 bit",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 2, false, {0b01100000}, {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}}, {}},
         {{20, 20, 20, 255}, {30, 30, 30, 255}}},
        {"rgba 16",
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, false, {0x12, 0x12, 0xAB, 0xAB, 0xFF, 0xFF, 0x80, 0x80}, {}, {}},
         {{0x12, 0xAB, 0xFF, 0x80}}},
        {"grey 16", {1, 1, PNG_COLOR_TYPE_GRAY, 16, false, {0x40, 0x40}, {}, {}}, {{0x40, 0x40, 0x40, 255}}},
        {"interlaced", {3, 3, PNG_COLOR_TYPE_GRAY, 8, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, {}},
         {{0, 0, 0, 255}, {1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}, {5, 5, 5, 255},
          {6, 6, 6, 255}, {7, 7, 7, 255}, {8, 8, 8, 255}}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = Written(c.raw);
        Image image;
        std::string error;
        ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), image, &error)) << c.label << ": " << error;
        // Stops on a wrong size, because the loop below indexes expected by the picture's own
        // pixel count.
        ASSERT_EQ(image.width * image.height, static_cast<int>(c.expected.size())) << c.label;
        for (int i = 0; i < image.width * image.height; ++i) {
            // Turns a running number into column and row: pixel 5 of a picture three wide is
            // column 2, row 1.
            Pixel p = image.Get(i % image.width, i / image.width);
            Pixel e = c.expected[static_cast<std::size_t>(i)];
            EXPECT_EQ(p, e) << c.label << " pixel " << i << ": got " << int(p.r) << "," << int(p.g) << ","
                            << int(p.b) << "," << int(p.a);
        }
    }
}

// A PNG with a well-formed header chunk claiming width x height, and a token data chunk.
std::vector<std::uint8_t> ClaimedSize(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Appends one chunk: length, tag, body, checksum. The length counts the body alone, while the
    // checksum covers tag and body.
    auto chunk = [&out](const char* tag, std::vector<std::uint8_t> body) {
        auto u32 = [&out](std::uint32_t v) {
            // PNG stores numbers with the highest byte first, hence the shift running down from
            // 24.
            for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
        };
        u32(static_cast<std::uint32_t>(body.size()));
        std::vector<std::uint8_t> crcd(tag, tag + 4);
        crcd.insert(crcd.end(), body.begin(), body.end());
        out.insert(out.end(), crcd.begin(), crcd.end());
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::uint8_t byte : crcd) {
            crc ^= byte;
            // Subtracting the low bit from zero gives a mask: all ones when the bit is 1, so the
            // constant is mixed in, and zero when it is 0, so the value is just shifted.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        u32(crc ^ 0xFFFFFFFFu);
    };
    std::vector<std::uint8_t> ihdr;
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
    // Completes the 13 header bytes: 8 bits per channel, RGBA, then zero for compression, filter
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, PNG_COLOR_TYPE_RGBA, 0, 0, 0});
    chunk("IHDR", ihdr);
    // The data holds no pixels, so the file stays tiny however large a picture its header claims.
    chunk("IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    chunk("IEND", {});
    return out;
}

TEST(PngTest, BadBytesFailWithAnError) {
    const std::vector<std::uint8_t> real = EncodePng(SamplePicture());
    std::vector<std::uint8_t> noise(2000);
    std::mt19937 random(7);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    // The real eight-byte signature gets past the first check, so the noise has to be caught by
    // the chunk reading.
    std::vector<std::uint8_t> signatureThenNoise(real.begin(), real.begin() + 8);
    signatureThenNoise.insert(signatureThenNoise.end(), noise.begin(), noise.end());
    // One byte of the compressed pixels changed.
    std::vector<std::uint8_t> flipped = real;
    // The literal ends with a nul that is not in the file, so the search leaves it out.
    auto idat = std::search(flipped.begin(), flipped.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, flipped.end());
    // The tag takes idat[0] to idat[3], so this is the third byte of the compressed data. XOR with
    // a non-zero value is sure to change it.
    idat[6] ^= 0x55;

    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"noise", noise, "not a PNG"},
        {"signature then noise", signatureThenNoise, "PNG"},
        {"flipped byte", flipped, "bad PNG data"},
        {"no pixel data", ClaimedSize(4, 4), "bad PNG data"},
        {"huge claim", ClaimedSize(100000, 100000), "too large"},
        {"just over the cap", ClaimedSize(kImageMaxSide + 1, 1), "too large"},
        {"a header claiming 30000x30000", ClaimedSize(30000, 30000), "PNG too large: 30000x30000"},
        {"zero width", ClaimedSize(0, 5), "header"},
    };
    for (const Case& c : cases) {
        // Starts with a picture in it, so finding it empty afterwards shows that a failed read
        // clears old pixels.
        Image image = SamplePicture();
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes.data(), c.bytes.size(), image, &error)) << c.label;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
        EXPECT_TRUE(image.rgba.empty()) << c.label;
    }

    Image image;
    std::string error;
    EXPECT_FALSE(DecodePng(nullptr, 10, image, &error));
    // The limit is inclusive: a side of exactly kImageMaxSide is read, and one more is refused in
    // the cases above.
    std::vector<std::uint8_t> widest = EncodePng(Image::Filled(kImageMaxSide, 1, {1, 2, 3, 4}));
    EXPECT_TRUE(DecodePng(widest.data(), widest.size(), image, &error)) << "the cap itself is allowed: " << error;
}

// Each use has its own cap: an icon-sized limit refuses a picture a texture may have.
TEST(PngTest, TheCapDependsOnTheUse) {
    struct Case {
        int width, height, maxSide;
        bool accepted;
    };
    const Case cases[] = {
        {kIconMaxSide, kIconMaxSide, kIconMaxSide, true},
        {kIconMaxSide + 1, 8, kIconMaxSide, false},
        {8, kIconMaxSide + 1, kIconMaxSide, false},
        {kIconMaxSide + 1, kIconMaxSide + 1, kImageMaxSide, true},
        {kImageMaxSide + 1, 1, kMaxPngSide, true},
        {kMaxPngSide + 1, 1, 100000, false},  // no use may go above the engine's own limit
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = EncodePng(Image::Filled(c.width, c.height, {9, 8, 7, 255}));
        // The encoder returns nothing for a side above the engine's limit, so for that case a
        // header with the same claim stands in.
        if (bytes.empty()) bytes = ClaimedSize(std::uint32_t(c.width), std::uint32_t(c.height));
        Image image;
        std::string error;
        EXPECT_EQ(DecodePng(bytes.data(), bytes.size(), image, &error, c.maxSide), c.accepted)
            << c.width << "x" << c.height << " under " << c.maxSide << ": " << error;
        if (c.accepted) {
            EXPECT_EQ(image.width, c.width);
        } else {
            EXPECT_NE(error.find("too large"), std::string::npos) << error;
        }
    }
}

TEST(PngTest, TruncatedPngFailsAtEveryLength) {
    const std::vector<std::uint8_t> real = EncodePng(SamplePicture());
    // Stops one byte short of the whole file. The last cuts remove no pixels, just parts of the
    // closing chunk, so a complete picture without its proper end must be refused too.
    for (std::size_t size = 0; size < real.size(); ++size) {
        Image image;
        std::string error;
        EXPECT_FALSE(DecodePng(real.data(), size, image, &error)) << size << " of " << real.size() << " bytes";
        EXPECT_FALSE(error.empty()) << size << " bytes";
    }
}

}  // namespace
}  // namespace engine
