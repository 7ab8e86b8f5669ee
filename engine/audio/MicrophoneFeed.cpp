/*
 * Holds a queue of tones, silences and WAV clips and turns it into mono samples on request. The
 * Queue calls append sounds, and Read plays them from the front, dropping a sound once its frames
 * are used up and filling with zeros when none is left. The queue, the place in the first sound
 * and the rate that place is counted at live in one shared Feed, which Reset returns to its
 * starting state.
 */
#include "engine/audio/MicrophoneFeed.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

struct Sound {
    enum class Kind { Tone, Silence, Wav } kind = Kind::Silence;
    double seconds = 0;
    double frequency = 0;  // of a tone
    double amplitude = 0;
    std::shared_ptr<AudioClip> clip;
};

struct Feed {
    std::deque<Sound> queue;
    long long at = 0;  // frames heard of the first sound, at `rate`
    int rate = 0;
    bool available = true;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Feed& F() {
    static Feed feed;
    return feed;
}

// Rounds to whole frames: 0.5 seconds at 44100 Hz is 22050, and a sound shorter than half a frame
// gets 0 and is passed over by Read.
long long LengthFrames(const Sound& s, int rate) { return std::llround(s.seconds * rate); }

// Frame `at` of the sound at `rate` Hz.
float SampleOf(const Sound& s, long long at, int rate) {
    const double t = static_cast<double>(at) / rate;
    switch (s.kind) {
        case Sound::Kind::Silence: return 0.0f;
        case Sound::Kind::Tone:
            return static_cast<float>(s.amplitude * std::sin(2.0 * std::numbers::pi * s.frequency * t));
        case Sound::Kind::Wav: {
            const AudioClip& clip = *s.clip;
            const double pos = t * clip.frequency();
            const int last = clip.samples() - 1;
            // Rounding the length up can put the last position past the clip's end. Both indices
            // are then the last frame, so their difference is zero and the fraction has no effect.
            const int i0 = std::min(static_cast<int>(pos), last);
            const int i1 = std::min(i0 + 1, last);
            const float frac = static_cast<float>(pos - i0);
            const int ch = clip.channels();
            auto mono = [&](int i) {
                const float* p = clip.data() + static_cast<std::size_t>(i) * ch;
                return ch == 2 ? 0.5f * (p[0] + p[1]) : p[0];
            };
            return mono(i0) + (mono(i1) - mono(i0)) * frac;
        }
    }
    return 0.0f;
}

}  // namespace

std::string MicrophoneFeed::QueueWav(const std::string& path) {
    std::string error;
    auto clip = AudioClip::LoadWav(path, &error);
    if (!clip) return error.empty() ? "cannot read '" + path + "'" : error;
    Sound s;
    s.kind = Sound::Kind::Wav;
    s.seconds = clip->length();
    s.clip = std::move(clip);
    F().queue.push_back(std::move(s));
    return {};
}

bool MicrophoneFeed::QueueTone(double freqHz, double amplitude, double seconds) {
    // Written as negated comparisons so that NaN, which fails every comparison, is rejected too.
    if (!(freqHz > 0) || !(amplitude >= 0 && amplitude <= 1) || !(seconds >= 0) || !std::isfinite(freqHz) ||
        !std::isfinite(seconds))
        return false;
    Sound s;
    s.kind = Sound::Kind::Tone;
    s.seconds = seconds;
    s.frequency = freqHz;
    s.amplitude = amplitude;
    F().queue.push_back(s);
    return true;
}

bool MicrophoneFeed::QueueSilence(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) return false;
    Sound s;
    s.seconds = seconds;
    F().queue.push_back(s);
    return true;
}

void MicrophoneFeed::SetAvailable(bool available) {
    F().available = available;
    // The empty name matches a recording made from the default device. Queued sounds stay in
    // place.
    if (!available) Microphone::End("");
}

bool MicrophoneFeed::available() { return F().available; }

double MicrophoneFeed::queuedSeconds() {
    const Feed& f = F();
    double total = 0;
    for (const Sound& s : f.queue) total += s.seconds;
    // The heard part counts at the last rate read: a 1 second tone with 2000 frames taken at 8000
    // Hz leaves 0.75. Frame rounding can push the difference slightly below zero, hence the floor.
    if (!f.queue.empty() && f.rate > 0) total -= static_cast<double>(f.at) / f.rate;
    return std::max(0.0, total);
}

void MicrophoneFeed::Reset() {
    Feed& f = F();
    f.queue.clear();
    f.at = 0;
    f.rate = 0;
    f.available = true;
}

void MicrophoneFeed::Read(float* out, std::size_t frames, int frequency) {
    Feed& f = F();
    if (frequency < 1) frequency = 1;
    if (f.rate != frequency) {
        // Keeps the place in the first sound when the rate changes between recordings.
        if (f.rate > 0) f.at = std::llround(static_cast<double>(f.at) * frequency / f.rate);
        f.rate = frequency;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        // A loop, not a single test, so that several sounds of no length are skipped before one
        // sample is taken.
        while (!f.queue.empty() && f.at >= LengthFrames(f.queue.front(), frequency)) {
            f.at -= LengthFrames(f.queue.front(), frequency);
            f.queue.pop_front();
        }
        if (f.queue.empty()) {
            // The place returns to 0 so that the next sound queued is heard from its beginning.
            f.at = 0;
            std::fill(out + i, out + frames, 0.0f);
            return;
        }
        out[i] = SampleOf(f.queue.front(), f.at, frequency);
        ++f.at;
    }
}

}  // namespace engine
