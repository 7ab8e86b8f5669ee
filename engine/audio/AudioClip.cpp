/*
 * Builds sound clips in memory and converts them to and from WAV bytes. Loading goes from a path
 * through size and type checks to one whole-file read, then to the decoder, which walks the RIFF
 * chunks and fills a new clip with floats; saving runs the other way, through the encoder into a
 * file. Both directions share the little-endian byte helpers and the clamping of samples to -1..1.
 * Clips come into being only after their frame count, channels and rate have been checked, and the
 * wrapped copying relies on that. Failures yield null or false with a message, not an exception of
 * this code's own.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Format codes of a WAV fmt chunk. The extensible code only says that the real one stands further
// on in the chunk, so the decoder replaces it before choosing a sample format.
constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Assembled byte by byte, so the result is little-endian on any host and `p` needs no alignment.
// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a
// signed int.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Keeps only the low 16 bits of `v`, low byte first: 0x1234 goes out as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Lets a caller set the message and return null in one statement; `error` may be null when nobody
// wants the text.
std::shared_ptr<AudioClip> Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return nullptr;
}

int BitsOf(WavFormat format) {
    switch (format) {
        case WavFormat::Pcm8: return 8;
        case WavFormat::Pcm16: return 16;
        case WavFormat::Float32: return 32;
    }
    // Reached only by a value outside the enum.
    return 16;
}

// One sample of the data chunk as a float in -1..1.
float DecodeSample(const std::uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::uint32_t u = ReadU32(p);
        // The bits are copied rather than the pointer cast, which would break the aliasing rules.
        // NaN and infinity become silence, and 1.5 becomes 1, so no such value gets into the clip
        // from a file.
        std::memcpy(&f, &u, sizeof f);
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
    // about 0.992. 16-bit samples are signed, hence the int16 cast below: bytes 00 80 give -32768,
    // which is -1.
    if (bits == 8) return (static_cast<int>(p[0]) - 128) / 128.0f;
    return static_cast<std::int16_t>(ReadU16(p)) / 32768.0f;
}

void EncodeSample(std::vector<std::uint8_t>& out, float sample, WavFormat format) {
    // SetData stores whatever it is given, so values are limited here; without the clamp, the
    // integer conversions below could wrap a loud sample to the opposite sign.
    float s = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    switch (format) {
        case WavFormat::Pcm8:
            // Scaling by 127 keeps the byte in 1..255: -1 gives 1, 0 gives 128, 1 gives 255.
            out.push_back(static_cast<std::uint8_t>(std::lround(s * 127.0f) + 128));
            break;
        case WavFormat::Pcm16:
            // -1 gives -32767, stored as 0x8001. Decoding divides by 32768, so a full-scale 1
            // comes back as about 0.99997.
            PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
            break;
        case WavFormat::Float32: {
            std::uint32_t u;
            std::memcpy(&u, &s, sizeof u);
            PutU32(out, u);
            break;
        }
    }
}

}  // namespace

// Checks nothing itself: callers must have verified the ranges, above all `frames` of at least 1,
// since ForWrapped takes a remainder by it.
AudioClip::AudioClip(std::string name, int frames, int channels, int frequency)
    : name_(std::move(name)),
      frames_(frames),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    if (frames < 1 || frames > kMaxFrames || (channels != 1 && channels != 2) || frequency < 1 ||
        frequency > kMaxFrequency) {
        Log::Warning("audio clip '" + name + "' not created: " + std::to_string(frames) + " frames, " +
                     std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, channels, frequency));
}

template <typename Visit>
void AudioClip::ForWrapped(std::size_t count, int offset, Visit visit) const {
    // `count` and `total` are in floats while `offset` is in frames. A count above `total` goes
    // round more than once, so in SetData the later values overwrite the earlier ones.
    const std::size_t total = data_.size();
    long long frame = offset % frames_;
    // The remainder of a negative offset is negative, so one clip length is added: with 4 stereo
    // frames, offset -1 becomes frame 3 and starts at float 6.
    std::size_t at = static_cast<std::size_t>(frame < 0 ? frame + frames_ : frame) * static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < count; ++i) {
        visit(i, at);
        if (++at == total) at = 0;
    }
}

bool AudioClip::GetData(float* out, std::size_t count, int offsetSamples) const {
    if (count > 0 && !out) return false;
    ForWrapped(count, offsetSamples, [&](std::size_t i, std::size_t at) { out[i] = data_[at]; });
    return true;
}

bool AudioClip::SetData(const float* in, std::size_t count, int offsetSamples) {
    if (count > 0 && !in) return false;
    ForWrapped(count, offsetSamples, [&](std::size_t i, std::size_t at) { data_[at] = in[i]; });
    return true;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string* error) {
    // Only a plain file is read, and only up to the cap: a folder opens as a stream too, with a
    // "length" of the largest offset there is.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return Fail(error, "cannot open '" + path + "': no such file");
    if (!std::filesystem::is_regular_file(status)) return Fail(error, "'" + path + "' is not a file");
    const std::uintmax_t length = std::filesystem::file_size(path, ec);
    if (ec) return Fail(error, "cannot read '" + path + "': " + ec.message());
    if (length > kMaxWavFileBytes)
        return Fail(error, "'" + path + "' is " + std::to_string(length) + " bytes, over the " +
                               std::to_string(kMaxWavFileBytes >> 20) + " MiB a sound file may have");
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "cannot open '" + path + "'");
    // One read of the whole file: a song is megabytes, too many to take a byte at a time.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    // An empty file skips the read and is refused by DecodeWav instead. A file that has shrunk
    // since its size was taken fails here.
    if (!bytes.empty() && !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length)))
        return Fail(error, "cannot read '" + path + "'");
    std::string name = path;
    if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
    // Only the last extension goes: "door.open.wav" becomes "door.open". A leading dot is kept, so
    // ".wav" does not end up with an empty name.
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    std::string why;
    auto clip = DecodeWav(bytes.data(), bytes.size(), name, &why);
    if (!clip) return Fail(error, "'" + path + "': " + why);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(const std::uint8_t* data, std::size_t size, std::string name,
                                                std::string* error) {
    if (!data || size == 0) return Fail(error, "empty WAV data");
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");

    bool haveFormat = false;
    int channels = 0, frequency = 0, bits = 0, blockAlign = 0;
    bool isFloat = false;
    std::size_t pos = 12;
    while (true) {
        // `pos` never exceeds `size` here, so the unsigned subtraction cannot wrap. The same holds
        // for the chunk size check below, which compares with the bytes left instead of adding to
        // `pos`.
        if (size - pos < 8) return Fail(error, haveFormat ? "truncated: no data chunk" : "truncated: no fmt chunk");
        const std::uint8_t* chunk = data + pos;
        std::size_t chunkSize = ReadU32(chunk + 4);
        pos += 8;
        bool isData = std::memcmp(chunk, "data", 4) == 0;
        if (chunkSize > size - pos)
            return Fail(error, std::string("truncated: ") + (isData ? "data" : "chunk") + " runs past the end of the file");
        const std::uint8_t* body = data + pos;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) return Fail(error, "fmt chunk too short");
            std::uint16_t tag = ReadU16(body);
            channels = ReadU16(body + 2);
            std::uint32_t rate = ReadU32(body + 4);
            blockAlign = ReadU16(body + 12);
            bits = ReadU16(body + 14);
            if (tag == kTagExtensible) {
                // The sub-format lies at bytes 24 to 39 of the chunk, so the length must be known
                // before it is read.
                if (chunkSize < 40) return Fail(error, "extensible fmt chunk too short");
                tag = ReadU16(body + 24);  // the first two bytes of the sub-format GUID
            }
            if (tag != kTagPcm && tag != kTagFloat)
                return Fail(error, "unsupported sample format " + std::to_string(tag));
            isFloat = tag == kTagFloat;
            if (isFloat ? bits != 32 : (bits != 8 && bits != 16))
                return Fail(error, "unsupported sample size: " + std::to_string(bits) + " bits");
            if (channels != 1 && channels != 2)
                return Fail(error, "unsupported channel count " + std::to_string(channels));
            if (rate < 1 || rate > static_cast<std::uint32_t>(kMaxFrequency))
                return Fail(error, "unsupported sample rate " + std::to_string(rate));
            frequency = static_cast<int>(rate);
            // Also guarantees a block size of at least 1, which the division in the data branch
            // needs. For 16-bit stereo it must be 2 * 16 / 8 = 4.
            if (blockAlign != channels * bits / 8) return Fail(error, "inconsistent block size");
            haveFormat = true;
        } else if (isData) {
            if (!haveFormat) return Fail(error, "data chunk before fmt chunk");
            // Bytes after the last whole frame are dropped: 10 bytes of 16-bit stereo give 2
            // frames. The first data chunk ends the decoding, and whatever follows it is not
            // looked at.
            std::size_t frames = chunkSize / static_cast<std::size_t>(blockAlign);
            if (frames == 0) return Fail(error, "no samples");
            if (frames > static_cast<std::size_t>(kMaxFrames)) return Fail(error, "too long");
            auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), static_cast<int>(frames), channels, frequency));
            float* out = clip->data_.data();
            const std::size_t count = clip->data_.size();
            if (bits == 16) {  // the common case, in a loop of its own
                for (std::size_t i = 0; i < count; ++i)
                    out[i] = static_cast<std::int16_t>(ReadU16(body + 2 * i)) / 32768.0f;
            } else {
                const std::size_t step = static_cast<std::size_t>(bits / 8);
                for (std::size_t i = 0; i < count; ++i) out[i] = DecodeSample(body + i * step, bits, isFloat);
            }
            return clip;
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        pos += chunkSize + (chunkSize & 1);
        // Restores `pos` <= `size` when the pad byte is missing, so that the loop reports a
        // missing chunk.
        if (pos > size) pos = size;
    }
}

std::vector<std::uint8_t> AudioClip::EncodeWav(WavFormat format) const {
    int bits = BitsOf(format);
    std::uint32_t blockAlign = static_cast<std::uint32_t>(channels_ * bits / 8);
    // At most 2^27 frames of 8 bytes, which is 2^30, so the sizes fit the 32-bit fields.
    std::uint32_t dataSize = static_cast<std::uint32_t>(frames_) * blockAlign;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize + 1);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header but counts the pad byte, while the data size
    // below does not. Three mono 8-bit frames give 36 + 3 + 1 = 40, in a file of 48 bytes.
    PutU32(out, 36 + dataSize + (dataSize & 1));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, format == WavFormat::Float32 ? kTagFloat : kTagPcm);
    PutU16(out, static_cast<std::uint32_t>(channels_));
    PutU32(out, static_cast<std::uint32_t>(frequency_));
    PutU32(out, static_cast<std::uint32_t>(frequency_) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, static_cast<std::uint32_t>(bits));
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (float s : data_) EncodeSample(out, s, format);
    if (dataSize & 1) out.push_back(0);
    return out;
}

bool AudioClip::SaveWav(const std::string& path, WavFormat format) const {
    std::vector<std::uint8_t> bytes = EncodeWav(format);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only now; the state is therefore
    // tested after it. A failed save can leave a truncated file, as opening already emptied the
    // old one.
    if (file) file.close();
    if (!file) {
        Log::Warning("cannot write WAV file '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace engine
