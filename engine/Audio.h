#pragma once
// Sound as the game uses it: audio sources on scene objects playing clips
// through the engine's mixer, the listener's global volume, and the microphone.
//
// The mix follows the run's clock: headless, it advances with the simulated
// frames (so tests can read what played, when, at what pitch and volume); on the
// desktop it goes out through the sound device. A source whose object is switched
// off or destroyed stops.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Object.h"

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
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume x `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    bool isPlaying() const;
    // Playback position of the main clip, in seconds and in frames.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frame);

    void Awake() override;
    void Update() override;   // passes volume, pitch, loop and mute changes on to the mixer
    void OnDisable() override;
    void OnDestroy() override;
    void Publish(Fields& f) const override;

private:
    VoiceId _voice;           // the main clip's voice
};

class AudioListener {
public:
    // Global volume of everything heard, 0 to 1.
    static float volume();
    static void SetVolume(float v);
};

// The engine's one mixer (what played, for tests, is in its Record()).
AudioMixer& Mixer();

// The microphone: a looping recording into a clip.
class Microphone {
public:
    // Names of the recording devices; empty when the device has no microphone.
    static std::vector<std::string> devices();
    // Starts recording from `device` ("" for the default) into a clip of
    // `lengthSec` seconds at `frequency` Hz, looping when `loop` is set;
    // nullptr (and a warning) when there is no such device.
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    // The frame the recording will write next.
    static int GetPosition(const std::string& device);
};

}  // namespace engine
