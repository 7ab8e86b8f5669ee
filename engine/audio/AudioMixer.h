#pragma once
// The software mixer: voices, each playing one clip, are added together into a
// float stereo stream at the output rate.
//
// A voice is made by Play (it starts at once) or Create (it waits stopped) and
// is named afterwards by its VoiceId. A one-shot voice frees itself when it
// ends or is stopped; any other voice stays, stopped, until Release, so that it
// can be played again. Ids of freed voices are never reused, and calls with
// them do nothing and return false (or a zero value).
//
// Threads: Mix runs on the audio thread while the game calls everything else
// on its main thread. One mutex guards all the mixer's state; every call holds
// it only for its own brief work, Mix for one buffer. Mix never allocates, frees
// or logs: voice storage is reserved up front, and the clip of a voice that
// ended inside Mix is let go on the main thread by the next Play or Create.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one voice of one mixer; the default value names none.
struct VoiceId {
    std::uint32_t value = 0;
    // True when the id names a voice (it may have been freed since).
    explicit operator bool() const { return value != 0; }
    // Two ids are equal when they name the same voice.
    bool operator==(const VoiceId&) const = default;
};

// How a voice plays its clip.
struct VoiceSettings {
    // Loudness from 0 to 1.
    float volume = 1.0f;
    // Playback speed: 1.5 plays 1.5 times faster and higher; kept within AudioMixer::kMinPitch..kMaxPitch.
    float pitch = 1.0f;
    // Starts again from the beginning at the clip's end instead of stopping.
    bool loop = false;
    // Frees the voice when it ends or is stopped.
    bool oneShot = false;
    // Plays on silently, keeping its position.
    bool mute = false;
};

// One voice starting to play, as kept in the mixer's record.
struct PlayRecord {
    // The clip's name.
    std::string clip;
    // Mixer time (seconds of output mixed so far) when the voice started.
    double time = 0.0;
    // The voice's settings at its start.
    float pitch = 1.0f;
    float volume = 1.0f;
    bool oneShot = false;
    bool loop = false;
};

class AudioMixer {
public:
    // The most voices a mixer has unless told otherwise.
    static constexpr int kDefaultMaxVoices = 64;
    // The most entries the record of what played keeps; the oldest go first.
    static constexpr std::size_t kRecordCapacity = 4096;
    // The slowest and fastest pitch a voice plays at.
    // The slowest pitch a voice plays at.
    static constexpr float kMinPitch = 0.01f;
    // The fastest pitch a voice plays at.
    static constexpr float kMaxPitch = 16.0f;

    // A mixer writing `outputRate` frames a second, with room for `maxVoices` voices at once.
    explicit AudioMixer(int outputRate = 44100, int maxVoices = kDefaultMaxVoices);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A new voice playing `clip` from its start; no id (and a log warning) when the clip is null or all voices are taken.
    VoiceId Play(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings = {});
    // A new voice holding `clip`, stopped at its start; no id (and a log warning) as for Play.
    VoiceId Create(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings = {});
    // Plays the voice from its start again, whether it was playing, paused or stopped.
    bool Play(VoiceId id);
    // Stops the voice and rewinds it to its start; a one-shot voice is freed.
    bool Stop(VoiceId id);
    // Holds a playing voice where it is.
    bool Pause(VoiceId id);
    // Lets a paused voice go on from where it was held.
    bool Unpause(VoiceId id);
    // Frees the voice at once.
    bool Release(VoiceId id);
    // Stops and frees every voice.
    void ReleaseAll();

    // Gives the voice another clip; it is stopped at the start of the new clip.
    bool SetClip(VoiceId id, std::shared_ptr<AudioClip> clip);
    // The voice's clip; null for no voice.
    std::shared_ptr<AudioClip> Clip(VoiceId id) const;
    // Sets the voice's loudness, kept within 0..1.
    bool SetVolume(VoiceId id, float volume);
    // Sets the voice's speed, kept within kMinPitch..kMaxPitch; it takes effect from the next mixed buffer.
    bool SetPitch(VoiceId id, float pitch);
    // Makes the voice start again at its clip's end, or stop there.
    bool SetLoop(VoiceId id, bool loop);
    // Silences the voice or lets it be heard; a muted voice still moves on.
    bool SetMute(VoiceId id, bool mute);
    // The voice's settings as they are now; defaults for no voice.
    VoiceSettings Settings(VoiceId id) const;

    // Moves the voice to `seconds` into its clip (kept within the clip).
    bool SetTime(VoiceId id, double seconds);
    // Moves the voice to frame `frame` of its clip (kept within the clip).
    bool SetTimeSamples(VoiceId id, int frame);
    // How far into its clip the voice is, in seconds.
    double Time(VoiceId id) const;
    // How far into its clip the voice is, in whole frames.
    int TimeSamples(VoiceId id) const;

    // True while the voice is playing (not paused, stopped or freed).
    bool IsPlaying(VoiceId id) const;
    // True while the voice is paused.
    bool IsPaused(VoiceId id) const;
    // True until the voice is freed.
    bool Exists(VoiceId id) const;
    // How many voices exist.
    int VoiceCount() const;
    // How many voices are playing.
    int PlayingCount() const;

    // Scales everything the mixer plays, from 0 to 1.
    void SetListenerVolume(float volume);
    // The volume everything is scaled by.
    float ListenerVolume() const;

    // Frames a second of the output.
    int OutputRate() const { return outputRate_; }
    // The most voices at once.
    int MaxVoices() const { return static_cast<int>(voices_.size()); }
    // Seconds of output mixed so far.
    double MixTime() const;

    // Clears `frames` stereo frames (2 * frames floats, left first) and adds every playing voice into them.
    void Mix(float* stereoOut, std::size_t frames);

    // Every voice start since the last ClearRecord, oldest first.
    std::vector<PlayRecord> Record() const;
    // Forgets the record so far.
    void ClearRecord();

private:
    enum class State { Free, Stopped, Playing, Paused };
    struct Voice {
        std::uint32_t id = 0;
        State state = State::Free;
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        // Position in frames of the clip.
        double position = 0.0;
    };

    VoiceId Add(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings, bool play);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Start(Voice& voice);
    // Moves the voice from state `from` to `to`; false when it is not in `from`.
    bool Switch(VoiceId id, State from, State to);
    // Mixes one voice into the buffer; false when it reached its end and stopped.
    bool MixVoice(Voice& voice, float* out, std::size_t frames, float listener);

    mutable std::mutex mutex_;
    int outputRate_;
    std::vector<Voice> voices_;
    std::uint32_t nextId_ = 1;
    float listenerVolume_ = 1.0f;
    std::uint64_t framesMixed_ = 0;
    std::vector<PlayRecord> record_;
};

}  // namespace engine
