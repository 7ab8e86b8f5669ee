#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kOutputRate = 44100;
constexpr Uint16 kOutputBufferFrames = 1024;
constexpr Uint16 kCaptureBufferFrames = 512;
// Seconds of captured sound the ring holds when the main thread falls behind.
constexpr int kCaptureRingSeconds = 2;
// What a capture device is called when SDL cannot tell the names.
constexpr const char* kDefaultCaptureName = "Default microphone";

std::atomic<bool> outputOpen{false};
bool desktop = false;
bool sdlAudio = false;
SDL_AudioDeviceID output = 0;

// Captured samples between the audio thread and the main thread.
struct CaptureRing {
    std::mutex mutex;
    std::vector<float> data;
    std::size_t first = 0;  // oldest sample not read
    std::size_t count = 0;
};
CaptureRing ring;
SDL_AudioDeviceID capture = 0;

void OutputCallback(void*, Uint8* stream, int len) {
    Mixer().Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(len) / (2 * sizeof(float)));
}

void CaptureCallback(void*, Uint8* stream, int len) {
    const float* in = reinterpret_cast<const float*>(stream);
    std::size_t n = static_cast<std::size_t>(len) / sizeof(float);
    std::lock_guard lock(ring.mutex);
    const std::size_t size = ring.data.size();
    if (size == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        if (ring.count == size) {  // full: the oldest sample goes
            ring.first = (ring.first + 1) % size;
            --ring.count;
        }
        ring.data[(ring.first + ring.count) % size] = in[i];
        ++ring.count;
    }
}

void CloseAtExit() { CloseAudioDevice(); }

// Opens a device taking or giving float samples; SDL converts to what the hardware has.
SDL_AudioDeviceID OpenDevice(const char* name, bool isCapture, int frequency, int channels, Uint16 frames,
                             SDL_AudioCallback callback) {
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = frames;
    want.callback = callback;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(name, isCapture ? 1 : 0, &want, &have, 0);
    if (id != 0) SDL_PauseAudioDevice(id, 0);
    return id;
}

// Keeps the sound libraries' own messages (a screen of them without a sound card) off the
// terminal while a device opens; the log then says in one line what happened.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        _saved = dup(2);
        int null = open("/dev/null", O_WRONLY);
        if (_saved >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (_saved >= 0) {
            dup2(_saved, 2);
            close(_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
};

}  // namespace

bool OpenAudioDevice() {
    if (outputOpen) return true;
    desktop = true;
    QuietStandardError quiet;
    if (!sdlAudio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: ") + SDL_GetError());
            return false;
        }
        sdlAudio = true;
        // The device must close before the mixer it plays goes away at exit.
        Mixer();
        static const bool closeAtExit = [] { return std::atexit(CloseAtExit) == 0; }();
        (void)closeAtExit;
    }
    output = OpenDevice(nullptr, false, kOutputRate, 2, kOutputBufferFrames, OutputCallback);
    if (output == 0) {
        Log::Warning(std::string("No sound device: ") + SDL_GetError() + "; the game goes on without sound");
        return false;
    }
    outputOpen = true;
    Log::Info("Sound device open: " + std::to_string(kOutputRate) + " Hz stereo");
    return true;
}

void CloseAudioDevice() {
    CloseCapture();
    if (output != 0) {
        SDL_CloseAudioDevice(output);  // waits for a running callback
        output = 0;
    }
    outputOpen = false;
    if (sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio = false;
    }
    desktop = false;
}

bool AudioDeviceIsOpen() { return outputOpen; }

bool DesktopAudio() { return desktop; }

std::vector<std::string> CaptureDeviceNames() {
    std::vector<std::string> names;
    if (!sdlAudio) return names;
    int n = SDL_GetNumAudioDevices(1);
    if (n < 0) {
        names.emplace_back(kDefaultCaptureName);  // there may be one; SDL cannot list them
        return names;
    }
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    return names;
}

bool OpenCapture(const std::string& name, int frequency) {
    CloseCapture();
    if (!sdlAudio) return false;
    QuietStandardError quiet;
    {
        std::lock_guard lock(ring.mutex);
        ring.data.assign(static_cast<std::size_t>(std::max(frequency, 1)) * kCaptureRingSeconds, 0.0f);
        ring.first = ring.count = 0;
    }
    const char* device = name.empty() || name == kDefaultCaptureName ? nullptr : name.c_str();
    capture = OpenDevice(device, true, frequency, 1, kCaptureBufferFrames, CaptureCallback);
    if (capture == 0) {
        Log::Warning("Microphone '" + name + "' could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

std::size_t ReadCapture(float* out, std::size_t max) {
    std::lock_guard lock(ring.mutex);
    const std::size_t size = ring.data.size();
    std::size_t n = std::min(max, ring.count);
    for (std::size_t i = 0; i < n; ++i) out[i] = ring.data[(ring.first + i) % size];
    if (n > 0) {
        ring.first = (ring.first + n) % size;
        ring.count -= n;
    }
    return n;
}

void CloseCapture() {
    if (capture != 0) {
        SDL_CloseAudioDevice(capture);
        capture = 0;
    }
    std::lock_guard lock(ring.mutex);
    ring.first = ring.count = 0;
}

}  // namespace engine
