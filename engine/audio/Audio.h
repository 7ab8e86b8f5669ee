#pragma once
// Sound as the game uses it: audio sources on scene objects playing clips
// through the engine's mixer, the listener's global volume, and the microphone.
//
// The mix follows the run's clock: headless, it advances with the simulated
// frames (so tests can read what played, when, at what pitch and volume); on the
// desktop it goes out through the sound device. A source whose object is switched
// off or destroyed stops. Sound runs on unscaled time: a time scale of 0 does not
// stop it; a source that should follow the time scale sets its pitch to it, and a
// pitch of 0 (or less) holds its sound where it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_TYPE(AudioSource)
public:
    // content
    std::shared_ptr<AudioClip> clip;
    float volume = 1;        // 0 to 1
    float pitch = 1;         // 1.5 plays 1.5x faster and higher
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // plays each time the source becomes active and enabled

    // Plays `clip` from its start (or from a time set while it was stopped).
    void Play();
    // Stops the clip and every one-shot of this source; the time goes back to 0.
    void Stop();
    // Holds everything the source plays where it is.
    void Pause();
    // Lets a paused source go on.
    void UnPause();
    // Plays `clip` once over whatever plays, at volume x `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // True while the clip or a one-shot of this source plays (held at pitch 0 counts, paused does not).
    bool isPlaying() const;
    // Playback position of the main clip, in seconds and in frames.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frame);

    void Awake() override;
    void OnEnable() override;
    void Update() override;   // passes volume, pitch, loop and mute changes on to the mixer
    void OnDisable() override;
    void OnDestroy() override;
    void Publish(Fields& f) const override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale = 1;
    };
    // The settings a voice of this source plays with.
    VoiceSettings Settings(float volumeScale, bool oneShot) const;
    // True when the main voice plays `clip` (and has not been let go).
    bool MainLive() const;
    void ReleaseMain();
    void PruneOneShots();
    // Holds (pitch 0) or frees every voice of the source.
    void Hold(bool on);

    VoiceId _voice;           // the main clip's voice
    const AudioClip* _voiceClip = nullptr;   // the clip _voice plays; a change of `clip` stops it
    std::vector<OneShot> _oneShots;
    VoiceSettings _sent;      // what the mixer was last told
    const AudioClip* _startClip = nullptr;   // a start frame set while stopped, for this clip
    int _startFrame = 0;
    bool _paused = false;     // by Pause
    bool _held = false;       // by a pitch of 0
};

class AudioListener {
public:
    // Global volume of everything heard, 0 to 1.
    static float volume();
    static void SetVolume(float v);
};

// The engine's one mixer (what played, for tests, is in its Record()).
AudioMixer& Mixer();

// The microphone: a recording into a clip, on the desktop from the system's
// capture device, headless from MicrophoneFeed on the simulated clock. The
// recording is written into the clip once per frame, before the updates.
class Microphone {
public:
    // Names of the recording devices; empty when the device has no microphone or it is turned off.
    static std::vector<std::string> devices();
    // Turns the microphone off for the process (the player's choice): no device is offered or opened.
    static void TurnOff();
    // Starts recording from `device` ("" for the default) into a clip of
    // `lengthSec` seconds at `frequency` Hz, looping when `loop` is set;
    // nullptr (and a warning) when there is no such device.
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    // The frame the recording will write next; 0 when the device is not recording.
    static int GetPosition(const std::string& device);
};

}  // namespace engine
