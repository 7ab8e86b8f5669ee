/*
 * Plays clips for components through one shared mixer and keeps that mixer moving when no sound
 * device is open. A source owns one main voice and a list of one-shot voices, all known by id, so
 * it asks the mixer whether they still exist. Its public fields are compared with the last sent
 * settings in Update, and only differences are passed on. Two flags, which are not both set at
 * once, tell why voices are silent: `_paused` for a Pause call, `_held` for a pitch of 0 or less.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kOutputRate = 44100;
// Frames the headless mix writes at a time.
constexpr std::size_t kScratchFrames = 1024;
// One-shots a source keeps room for without allocating.
constexpr std::size_t kOneShotRoom = 8;

// A local static is built on first use, whatever the order in which other files' globals start.
// The optional lets Reset rebuild the mixer in the same storage.
std::optional<AudioMixer>& MixerSlot() {
    static std::optional<AudioMixer> mixer(std::in_place, kOutputRate);
    return mixer;
}

// Moves the mix on with the simulated clock while no sound device plays it.
class AudioSystem : public System {
public:
    AudioSystem() : _scratch(kScratchFrames * 2) {}

    void EndFrame() override {
        if (AudioDeviceIsOpen()) {
            // Time played by the device must not be mixed again after it closes, so the leftover
            // is dropped.
            _carry = 0;
            return;
        }
        AudioMixer& mixer = Mixer();
        _carry += static_cast<double>(Time::unscaledDeltaTime()) * mixer.OutputRate();
        // The small allowance keeps a float frame time from losing a frame to rounding.
        auto frames = static_cast<long long>(std::floor(_carry + 1e-6));
        // The part below one frame is carried on. At 44100 Hz, steps of 0.025 s need 1102.5 frames
        // each: the first mixes 1102 and carries 0.5, the second mixes 1103. The rounding
        // allowance can leave the carry slightly below 0.
        _carry -= static_cast<double>(frames);
        // The scratch buffer limits one call to 1024 frames, so 1102 frames are mixed as 1024 and
        // 78.
        while (frames > 0) {
            std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames), kScratchFrames);
            mixer.Mix(_scratch.data(), n);
            frames -= static_cast<long long>(n);
        }
    }

    void Reset() override {
        _carry = 0;
        // emplace destroys the old mixer, so it is used only with no device open; otherwise the
        // mixer stays and is emptied.
        if (AudioDeviceIsOpen()) {
            Mixer().ReleaseAll();
            Mixer().ClearRecord();
        } else {
            // A fresh mixer in the same place: the record and the mix time start again at 0.
            MixerSlot().emplace(kOutputRate);
        }
    }

private:
    std::vector<float> _scratch;
    double _carry = 0;  // fraction of a frame not mixed yet
};

AudioSystem audioSystem;
// The initializer registers the system before main code needs it. It stands after `audioSystem`
// because globals in one file are built in the order written.
const bool audioSystemAdded = [] {
    Runtime::AddSystem(&audioSystem);
    return true;
}();

}  // namespace

AudioMixer& Mixer() { return *MixerSlot(); }

float AudioListener::volume() { return Mixer().ListenerVolume(); }
void AudioListener::SetVolume(float v) { Mixer().SetListenerVolume(v); }

// ---------------------------------------------------------------- AudioSource

VoiceSettings AudioSource::Settings(float volumeScale, bool oneShot) const {
    VoiceSettings s;
    s.volume = volume * volumeScale;
    // A held source (pitch 0) keeps the speed its voices last had, to go on with when it rises again.
    s.pitch = pitch > 0 ? pitch : (_sent.pitch > 0 ? _sent.pitch : 1.0f);
    s.loop = loop && !oneShot;
    s.oneShot = oneShot;
    s.mute = mute;
    return s;
}

// A voice started from a clip that has since been replaced does not count, even before Update has
// released it.
bool AudioSource::MainLive() const {
    return _voice && clip && clip.get() == _voiceClip && Mixer().Exists(_voice);
}

void AudioSource::ReleaseMain() {
    if (_voice) Mixer().Release(_voice);
    _voice = {};
    _voiceClip = nullptr;
}

void AudioSource::PruneOneShots() {
    AudioMixer& mixer = Mixer();
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(),
                                   [&](const OneShot& s) { return !mixer.Exists(s.voice); }),
                    _oneShots.end());
}

// Pauses or resumes the main voice and the one-shots together. `_paused` is left to the callers.
void AudioSource::Hold(bool on) {
    AudioMixer& mixer = Mixer();
    auto apply = [&](VoiceId id) { on ? mixer.Pause(id) : mixer.Unpause(id); };
    if (_voice) apply(_voice);
    for (const OneShot& s : _oneShots) apply(s.voice);
    _held = on;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    AudioMixer& mixer = Mixer();
    // Playing again restarts the main sound, as the earlier voice is released first.
    ReleaseMain();
    _paused = _held = false;
    _sent = Settings(1, false);
    _voice = mixer.Play(clip, _sent);
    if (_voice) {
        _voiceClip = clip.get();
        // A start position set while stopped counts only for the clip it was set on, and is
        // cleared below so that it serves one Play.
        if (_startClip == clip.get() && _startFrame > 0) mixer.SetTimeSamples(_voice, _startFrame);
    }
    _startClip = nullptr;
    _startFrame = 0;
    // Comes last because the voice must exist before it can be held.
    if (pitch <= 0) Hold(true);
}

void AudioSource::Stop() {
    ReleaseMain();
    AudioMixer& mixer = Mixer();
    for (const OneShot& s : _oneShots) mixer.Stop(s.voice);  // a stopped one-shot frees itself
    _oneShots.clear();
    _paused = _held = false;
    _startClip = nullptr;
    _startFrame = 0;
}

void AudioSource::Pause() {
    if (_paused) return;
    // Voices held by the pitch are already paused, so only the reason changes from held to paused.
    if (!_held) Hold(true);
    _held = false;
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (pitch <= 0)
        _held = true;  // the voices stay held until the pitch rises again
    else
        Hold(false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    AudioMixer& mixer = Mixer();
    VoiceId id = mixer.Play(std::move(oneShot), Settings(volumeScale, true));
    if (!id) return;
    PruneOneShots();
    _oneShots.push_back({id, volumeScale});
    // If the pitch has dropped but Update has not run yet, `_held` is still false; the next Update
    // then holds this voice with the others.
    if (_held) mixer.Pause(id);
}

bool AudioSource::isPlaying() const {
    AudioMixer& mixer = Mixer();
    // A source held by its pitch still counts as playing, one stopped by Pause does not.
    auto sounds = [&](VoiceId id) { return mixer.IsPlaying(id) || (_held && mixer.IsPaused(id)); };
    if (_voice && clip && clip.get() == _voiceClip && sounds(_voice)) return true;
    for (const OneShot& s : _oneShots)
        if (sounds(s.voice)) return true;
    return false;
}

float AudioSource::time() const {
    if (!clip) return 0;
    if (MainLive()) return static_cast<float>(Mixer().Time(_voice));
    // While stopped, the position waiting for the next Play is reported: frame 22050 of a 44100 Hz
    // clip reads as 0.5.
    if (_startClip == clip.get()) return static_cast<float>(_startFrame) / static_cast<float>(clip->frequency());
    return 0;
}

int AudioSource::timeSamples() const {
    if (!clip) return 0;
    if (MainLive()) return Mixer().TimeSamples(_voice);
    return _startClip == clip.get() ? _startFrame : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    if (MainLive()) {
        Mixer().SetTime(_voice, seconds);
        return;
    }
    double frame = std::isnan(seconds) ? 0.0 : static_cast<double>(seconds) * clip->frequency();
    // Clamped as a double before the cast, since converting a value outside the range of int is
    // undefined. NaN was turned into 0 above because clamp would let it through.
    SetTimeSamples(static_cast<int>(std::clamp(frame, 0.0, static_cast<double>(clip->samples() - 1))));
}

void AudioSource::SetTimeSamples(int frame) {
    if (!clip) return;
    if (MainLive()) {
        Mixer().SetTimeSamples(_voice, frame);
        return;
    }
    // Stopped: the next Play starts here.
    _startClip = clip.get();
    _startFrame = std::clamp(frame, 0, clip->samples() - 1);
}

void AudioSource::Awake() { _oneShots.reserve(kOneShotRoom); }

void AudioSource::OnEnable() {
    // Runs at every OnEnable, so a source switched off and on again starts its clip anew.
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    AudioMixer& mixer = Mixer();
    // A voice that reached its end, or whose clip was replaced, is let go.
    if (_voice && (clip.get() != _voiceClip || !(mixer.IsPlaying(_voice) || mixer.IsPaused(_voice)))) ReleaseMain();
    if (!_oneShots.empty()) PruneOneShots();

    VoiceSettings want = Settings(1, false);
    if (want.volume != _sent.volume) {
        if (_voice) mixer.SetVolume(_voice, want.volume);
        // Each one-shot keeps its own scale: source volume 0.5 with scale 0.4 gives 0.2.
        for (const OneShot& s : _oneShots) mixer.SetVolume(s.voice, want.volume * s.volumeScale);
    }
    // With a pitch of 0 or less, Settings returns the last sent pitch when that was above 0, so
    // nothing is sent and the voices are held below instead.
    if (want.pitch != _sent.pitch) {
        if (_voice) mixer.SetPitch(_voice, want.pitch);
        for (const OneShot& s : _oneShots) mixer.SetPitch(s.voice, want.pitch);
    }
    if (want.mute != _sent.mute) {
        if (_voice) mixer.SetMute(_voice, want.mute);
        for (const OneShot& s : _oneShots) mixer.SetMute(s.voice, want.mute);
    }
    // One-shots are left out, as they do not loop.
    if (want.loop != _sent.loop && _voice) mixer.SetLoop(_voice, want.loop);
    _sent = want;

    // Done after the new pitch was sent, so resumed voices go on at the right speed. A paused
    // source is skipped; UnPause looks at the pitch itself.
    if (!_paused && (pitch <= 0) != _held) Hold(pitch <= 0);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Publish(Fields& f) const {
    // Without a clip the name is published as empty and the time as 0.
    f.Add("clip", clip ? clip->name() : std::string());
    f.Add("volume", volume);
    f.Add("pitch", pitch);
    f.Add("loop", loop);
    f.Add("mute", mute);
    f.Add("isPlaying", isPlaying());
    f.Add("time", time());
}

}  // namespace engine
