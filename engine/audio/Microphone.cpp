// The microphone of engine/audio/Audio.h: one recording at a time into a clip, fed by
// the system's capture device on the desktop or by MicrophoneFeed headless.
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The one microphone of a headless run.
constexpr const char* kHeadlessDevice = "Built-in Microphone";
// Samples moved into the clip at a time.
constexpr std::size_t kChunk = 1024;

struct Recording {
    bool active = false;
    std::string device;
    bool isDefault = false;  // `device` was the default when the recording started
    bool desktop = false;    // from the system's capture device, else from MicrophoneFeed
    bool loop = false;
    std::shared_ptr<AudioClip> clip;
    int position = 0;        // frame written next
    double carry = 0;        // headless: fraction of a frame not heard yet
};

Recording rec;
std::vector<float> scratch(kChunk);

bool Matches(const std::string& device) {
    return rec.active && (device.empty() ? rec.isDefault : device == rec.device);
}

void StopRecording() {
    if (rec.active && rec.desktop) CloseCapture();
    rec.active = false;
    rec.clip.reset();
    rec.position = 0;
    rec.carry = 0;
}

// Writes `n` samples of `scratch` into the clip at the recording position.
void Write(std::size_t n) {
    const int length = rec.clip->samples();
    std::size_t done = 0;
    while (done < n && rec.active) {
        std::size_t k = std::min(n - done, static_cast<std::size_t>(length - rec.position));
        rec.clip->SetData(scratch.data() + done, k, rec.position);
        rec.position += static_cast<int>(k);
        done += k;
        if (rec.position >= length) {
            if (rec.loop)
                rec.position = 0;
            else
                StopRecording();  // a recording without looping ends with its clip
        }
    }
}

// Moves what the microphone heard since the last frame into the clip.
void Advance() {
    if (!rec.active) return;
    if (rec.desktop) {
        while (rec.active) {
            std::size_t n = ReadCapture(scratch.data(), kChunk);
            Write(n);
            if (n < kChunk) break;
        }
        return;
    }
    const int rate = rec.clip->frequency();
    rec.carry += static_cast<double>(Time::unscaledDeltaTime()) * rate;
    auto frames = static_cast<long long>(std::floor(rec.carry + 1e-6));
    rec.carry -= static_cast<double>(frames);
    if (!rec.loop) frames = std::min<long long>(frames, rec.clip->samples() - rec.position);
    while (frames > 0 && rec.active) {
        std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames), kChunk);
        MicrophoneFeed::Read(scratch.data(), n, rate);
        Write(n);
        frames -= static_cast<long long>(n);
    }
}

// Fills the recording's clip before the frame's updates read it.
class MicrophoneSystem : public System {
public:
    void BeforeUpdate() override { Advance(); }
    void Reset() override {
        StopRecording();
        MicrophoneFeed::Reset();
    }
};

MicrophoneSystem microphoneSystem;
const bool microphoneSystemAdded = [] {
    Runtime::AddSystem(&microphoneSystem);
    return true;
}();

}  // namespace

namespace {
bool turnedOff = false;  // for the process, across runs
}  // namespace

void Microphone::TurnOff() { turnedOff = true; }

std::vector<std::string> Microphone::devices() {
    if (turnedOff) return {};
    if (DesktopAudio()) return CaptureDeviceNames();
    if (!MicrophoneFeed::available()) return {};
    return {kHeadlessDevice};
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    std::vector<std::string> names = devices();
    if (names.empty()) {
        Log::Warning("Microphone: there is no microphone to record from");
        return nullptr;
    }
    const std::string name = device.empty() ? names.front() : device;
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        Log::Warning("Microphone: there is no microphone named '" + device + "'");
        return nullptr;
    }
    const long long frames = static_cast<long long>(lengthSec) * frequency;
    if (lengthSec < 1 || frequency < 1 || frames > AudioClip::kMaxFrames) {
        Log::Warning("Microphone: cannot record " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                     " Hz");
        return nullptr;
    }
    StopRecording();
    auto clip = AudioClip::Create("Microphone", static_cast<int>(frames), 1, frequency);
    if (!clip) return nullptr;
    const bool desktop = DesktopAudio();
    if (desktop && !OpenCapture(name == names.front() ? std::string() : name, frequency)) return nullptr;
    rec.active = true;
    rec.device = name;
    rec.isDefault = name == names.front();
    rec.desktop = desktop;
    rec.loop = loop;
    rec.clip = clip;
    rec.position = 0;
    rec.carry = 0;
    return clip;
}

void Microphone::End(const std::string& device) {
    if (Matches(device)) StopRecording();
}

bool Microphone::IsRecording(const std::string& device) { return Matches(device); }

int Microphone::GetPosition(const std::string& device) { return Matches(device) ? rec.position : 0; }

}  // namespace engine
