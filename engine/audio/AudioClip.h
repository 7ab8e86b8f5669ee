#pragma once
// A named piece of sound: float samples from -1 to 1, interleaved by channel,
// with its own sample rate. Clips are shared between the game and the mixer
// through std::shared_ptr. A clip's samples are not guarded by any lock: change
// them (SetData) only while no mixer voice is playing the clip.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The sample formats a WAV file can be written in.
enum class WavFormat { Pcm8, Pcm16, Float32 };

class AudioClip {
public:
    // The most frames a clip may hold (about 50 minutes at 44100 Hz).
    static constexpr int kMaxFrames = 1 << 27;
    // The highest sample rate a clip may have.
    static constexpr int kMaxFrequency = 384000;
    // The largest WAV file LoadWav reads: 64 MiB, about six minutes of 44.1 kHz 16-bit stereo
    // (twice the longest song a game might bring).
    static constexpr std::uintmax_t kMaxWavFileBytes = std::uintmax_t(64) << 20;

    // A silent clip; nullptr (and a log warning) when frames, channels (1 or 2) or frequency are out of range.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    // Reads an 8/16-bit PCM or 32-bit float WAV file, mono or stereo, named after the file; nullptr and
    // `error` set on failure: a missing file, a folder or another non-file, a file over
    // kMaxWavFileBytes (refused before anything is read) or bytes that DecodeWav refuses.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error);
    // The same from the bytes of a WAV file held in memory.
    static std::shared_ptr<AudioClip> DecodeWav(const std::uint8_t* data, std::size_t size, std::string name, std::string* error);

    // Writes the clip as a WAV file; false (and a log warning) when the file cannot be written.
    bool SaveWav(const std::string& path, WavFormat format = WavFormat::Pcm16) const;
    // The bytes of the clip as a WAV file.
    std::vector<std::uint8_t> EncodeWav(WavFormat format = WavFormat::Pcm16) const;

    // Copies `count` floats (interleaved) out of the clip from frame `offsetSamples` on, wrapping past the end to the start.
    bool GetData(float* out, std::size_t count, int offsetSamples) const;
    // Copies `count` floats (interleaved) into the clip from frame `offsetSamples` on, wrapping past the end to the start.
    bool SetData(const float* in, std::size_t count, int offsetSamples);

    // The name the clip was created or loaded with.
    const std::string& name() const { return name_; }
    // 1 (mono) or 2 (stereo, left first).
    int channels() const { return channels_; }
    // Sample rate in Hz.
    int frequency() const { return frequency_; }
    // Length in frames (samples per channel).
    int samples() const { return frames_; }
    // Length in seconds.
    double length() const { return static_cast<double>(frames_) / frequency_; }
    // All samples, interleaved; samples() * channels() floats.
    const float* data() const { return data_.data(); }

private:
    AudioClip(std::string name, int frames, int channels, int frequency);
    // Calls visit(i, at) for the i-th of `count` floats from frame `offset` on, `at` its place in data_, wrapping at the end.
    template <typename Visit>
    void ForWrapped(std::size_t count, int offset, Visit visit) const;

    std::string name_;
    int frames_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

}  // namespace engine
