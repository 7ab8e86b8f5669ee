/*
 * Keeps a fixed array of voices and adds the playing ones into a float stereo buffer. Play and
 * Create take a free slot through Add and hand back an id; later calls look the voice up again by
 * that id under the mutex, so an id whose voice was freed simply finds nothing. Mix advances the
 * playing voices through MixVoice and stops or frees those that reach their end. Clips are
 * released outside the lock, and the count of mixed frames serves as the clock that stamps the
 * record of starts.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// NaN needs its own test because std::clamp would pass it through, and one NaN gain would spoil
// the summed output of the other voices.
float CleanVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// NaN becomes normal speed. Zero and negative pitches become kMinPitch, so a voice moves forward
// by more than nothing per output frame; a NaN here would reach the position and then the frame
// index in MixVoice.
float CleanPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
}

VoiceSettings Clean(VoiceSettings settings) {
    settings.volume = CleanVolume(settings.volume);
    settings.pitch = CleanPitch(settings.pitch);
    return settings;
}

}  // namespace

// The rate is at least 1 because times and steps are divided by it. The voice array gets its full
// size here and is not resized afterwards, so a Voice pointer stays good while the lock is held.
// Reserving the record keeps a later start from regrowing it.
AudioMixer::AudioMixer(int outputRate, int maxVoices)
    : outputRate_(std::clamp(outputRate, 1, AudioClip::kMaxFrequency)),
      voices_(static_cast<std::size_t>(std::max(maxVoices, 1))) {
    record_.reserve(kRecordCapacity);
}

// The caller must hold the mutex, and the pointer is good only until it lets go. A freed slot
// keeps its old id, so the state has to be checked too.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    if (!id) return nullptr;
    for (Voice& voice : voices_)
        if (voice.id == id.value && voice.state != State::Free) return &voice;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

// Needs the mutex held and a voice with a clip. The record's time is the output mixed so far:
// after 22050 frames at a rate of 44100 it is 0.5 seconds. Restarting a voice adds another entry,
// while Unpause adds none.
void AudioMixer::Start(Voice& voice) {
    voice.state = State::Playing;
    voice.position = 0.0;
    if (record_.size() >= kRecordCapacity) record_.erase(record_.begin());
    const VoiceSettings& s = voice.settings;
    record_.push_back({voice.clip->name(), static_cast<double>(framesMixed_) / outputRate_, s.pitch, s.volume,
                       s.oneShot, s.loop});
}

VoiceId AudioMixer::Play(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
    return Add(std::move(clip), settings, true);
}

VoiceId AudioMixer::Create(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
    return Add(std::move(clip), settings, false);
}

// Shared by both ways of making a voice; `play` decides whether it starts at once or waits
// stopped. Claiming the slot and starting it happen under one lock, so Mix cannot see a
// half-filled voice.
VoiceId AudioMixer::Add(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings, bool play) {
    if (!clip) {
        Log::Warning("audio mixer: no clip to play");
        return {};
    }
    // Clips of voices that ended inside Mix are let go here, after the lock is released
    // (in a list kept from call to call, so that playing a sound asks for no memory).
    static thread_local std::vector<std::shared_ptr<AudioClip>> ended;
    ended.reserve(voices_.size());
    VoiceId id;
    {
        std::lock_guard lock(mutex_);
        Voice* slot = nullptr;
        // The scan goes on after the first free slot is found, to collect the clips Mix left in
        // the other free slots as well. The chosen slot's old clip is moved out too, since
        // overwriting it below could destroy it under the lock.
        for (Voice& voice : voices_) {
            if (voice.state != State::Free) continue;
            if (!slot) slot = &voice;
            if (voice.clip) ended.push_back(std::move(voice.clip));
        }
        if (slot) {
            id.value = nextId_++;
            // When the counter wraps round to 0 it skips to 1, because 0 means no voice.
            if (nextId_ == 0) nextId_ = 1;
            slot->id = id.value;
            slot->state = State::Stopped;
            slot->clip = std::move(clip);
            slot->settings = Clean(settings);
            slot->position = 0.0;
            if (play) Start(*slot);
        }
    }
    ended.clear();
    // `clip` is moved from only when a slot was found, so its name can still be read here. Logging
    // waits until the lock is released, so it does not hold up Mix.
    if (!id)
        Log::Warning("audio mixer: all " + std::to_string(voices_.size()) + " voices are in use, '" + clip->name() +
                     "' is dropped");
    return id;
}

bool AudioMixer::Play(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return false;
    Start(*voice);
    return true;
}

bool AudioMixer::Stop(VoiceId id) {
    // Declared before the lock so that it is destroyed after it: locals go in reverse order, and a
    // clip whose last owner this is must not be freed while Mix waits. Release and ReleaseAll use
    // the same order.
    std::shared_ptr<AudioClip> freed;
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return false;
    voice->position = 0.0;
    voice->state = State::Stopped;
    if (voice->settings.oneShot) {
        voice->state = State::Free;
        freed = std::move(voice->clip);
    }
    return true;
}

// The check and the change share one lock, so Mix cannot end the voice between them. Unpausing a
// stopped voice returns false and leaves it stopped.
bool AudioMixer::Switch(VoiceId id, State from, State to) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice || voice->state != from) return false;
    voice->state = to;
    return true;
}

bool AudioMixer::Pause(VoiceId id) { return Switch(id, State::Playing, State::Paused); }

bool AudioMixer::Unpause(VoiceId id) { return Switch(id, State::Paused, State::Playing); }

bool AudioMixer::Release(VoiceId id) {
    std::shared_ptr<AudioClip> freed;
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return false;
    voice->state = State::Free;
    freed = std::move(voice->clip);
    return true;
}

void AudioMixer::ReleaseAll() {
    std::vector<std::shared_ptr<AudioClip>> freed;
    // Room is made before locking, so collecting the clips does not allocate while the audio
    // thread may be waiting.
    freed.reserve(voices_.size());
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        voice.state = State::Free;
        if (voice.clip) freed.push_back(std::move(voice.clip));
    }
}

// A null clip is refused because the time calls and MixVoice use a voice's clip without checking
// it. A one-shot voice is stopped here, not freed, and keeps its id.
bool AudioMixer::SetClip(VoiceId id, std::shared_ptr<AudioClip> clip) {
    if (!clip) return false;
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return false;
    voice->clip.swap(clip);  // the old clip goes with `clip`, after the lock is released
    voice->state = State::Stopped;
    voice->position = 0.0;
    return true;
}

std::shared_ptr<AudioClip> AudioMixer::Clip(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice ? voice->clip : nullptr;
}

bool AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (voice) voice->settings.volume = CleanVolume(volume);
    return voice != nullptr;
}

bool AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (voice) voice->settings.pitch = CleanPitch(pitch);
    return voice != nullptr;
}

bool AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (voice) voice->settings.loop = loop;
    return voice != nullptr;
}

bool AudioMixer::SetMute(VoiceId id, bool mute) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (voice) voice->settings.mute = mute;
    return voice != nullptr;
}

VoiceSettings AudioMixer::Settings(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice ? voice->settings : VoiceSettings{};
}

bool AudioMixer::SetTime(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return false;
    double frame = std::isnan(seconds) ? 0.0 : seconds * voice->clip->frequency();
    // The last valid position is the last frame: 2 seconds into a clip of 44100 frames at 44100 Hz
    // gives 88200, held to 44099. Infinite times are clamped likewise, and the playing state does
    // not change.
    voice->position = std::clamp(frame, 0.0, static_cast<double>(voice->clip->samples() - 1));
    return true;
}

bool AudioMixer::SetTimeSamples(VoiceId id, int frame) {
    std::lock_guard lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return false;
    voice->position = std::clamp(frame, 0, voice->clip->samples() - 1);
    return true;
}

double AudioMixer::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice ? voice->position / voice->clip->frequency() : 0.0;
}

int AudioMixer::TimeSamples(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    // Drops the fraction between frames, so position 2.75 reads as 2.
    return voice ? static_cast<int>(voice->position) : 0;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice && voice->state == State::Playing;
}

bool AudioMixer::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice && voice->state == State::Paused;
}

bool AudioMixer::Exists(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.state != State::Free; }));
}

int AudioMixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.state == State::Playing; }));
}

void AudioMixer::SetListenerVolume(float volume) {
    std::lock_guard lock(mutex_);
    listenerVolume_ = CleanVolume(volume);
}

float AudioMixer::ListenerVolume() const {
    std::lock_guard lock(mutex_);
    return listenerVolume_;
}

double AudioMixer::MixTime() const {
    std::lock_guard lock(mutex_);
    return static_cast<double>(framesMixed_) / outputRate_;
}

std::vector<PlayRecord> AudioMixer::Record() const {
    std::lock_guard lock(mutex_);
    return record_;
}

void AudioMixer::ClearRecord() {
    std::lock_guard lock(mutex_);
    record_.clear();
}

// The buffer is cleared before the lock, so it holds silence even when no voice plays. Time
// advances by the whole buffer whether or not anything was heard.
void AudioMixer::Mix(float* stereoOut, std::size_t frames) {
    if (!stereoOut || frames == 0) return;
    std::fill(stereoOut, stereoOut + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.state != State::Playing) continue;
        if (!MixVoice(voice, stereoOut, frames, listenerVolume_)) {
            voice.position = 0.0;
            // The clip stays with the freed slot; the main thread lets it go (see Add).
            voice.state = voice.settings.oneShot ? State::Free : State::Stopped;
        }
    }
    framesMixed_ += frames;
}

// Runs under Mix's lock. Position is written back only on success; on false, Mix rewinds the voice
// itself.
bool AudioMixer::MixVoice(Voice& voice, float* out, std::size_t frames, float listener) {
    const AudioClip& clip = *voice.clip;
    const float* data = clip.data();
    const int channels = clip.channels();
    const int last = clip.samples() - 1;
    const double length = clip.samples();
    const bool loop = voice.settings.loop;
    // Clip frames moved per output frame. A 22050 Hz clip at pitch 1.5 into 44100 Hz output steps
    // 0.75, which also converts the sample rate.
    const double step = voice.settings.pitch * static_cast<double>(clip.frequency()) / outputRate_;
    const float gain = voice.settings.mute ? 0.0f : voice.settings.volume * listener;
    double pos = voice.position;
    for (std::size_t i = 0; i < frames; ++i) {
        if (pos >= length) {
            if (!loop) return false;
            // The remainder is kept so a loop does not drift: with 100 frames, 100.5 becomes 0.5.
            // One step can pass a very short clip several times over, which a single subtraction
            // would not cover.
            pos = std::fmod(pos, length);
        }
        const int i0 = static_cast<int>(pos);
        // Past the last frame the next one is the first again when looping, else the last held.
        const int i1 = i0 < last ? i0 + 1 : (loop ? 0 : last);
        // Blends linearly between the two neighbouring frames; position 2.75 takes a quarter of
        // frame 2 and three quarters of frame 3.
        const float frac = static_cast<float>(pos - i0);
        const float* a = data + static_cast<std::size_t>(i0) * channels;
        const float* b = data + static_cast<std::size_t>(i1) * channels;
        const float left = a[0] + (b[0] - a[0]) * frac;
        const float right = channels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
        out[2 * i] += gain * left;
        out[2 * i + 1] += gain * right;
        pos += step;
    }
    // Checked again after the last step, so a clip ending exactly with the buffer stops now
    // instead of one buffer later, and the stored position stays below the clip's length.
    if (pos >= length) {
        if (!loop) return false;
        pos = std::fmod(pos, length);
    }
    voice.position = pos;
    return true;
}

}  // namespace engine
