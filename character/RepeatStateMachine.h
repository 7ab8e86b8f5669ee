#pragma once
// The character repeats what the child says: the microphone records into a
// looping buffer; when a sound rises above a threshold that follows the room's
// loudness the character listens, and after a short silence (or near the
// buffer's limit) it plays the stretch back, half a second of lead-in included,
// through its own audio source (whose pitch gives the raised voice) while it
// takes its speaking pose. While the character is busy the machine steps aside
// (PlayAction) and comes back once the character is free.
//
// It is given the character as a VoiceRepeatCharacter (free to speak, listening
// and speaking poses) and knows nothing else of it; the character and others
// write its state.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "character/VoiceRepeatCharacter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class RepeatStateMachine : public engine::Component {
    ENGINE_TYPE(RepeatStateMachine)
public:
    enum class AnimalsStates { Idle = 0, Listen = 1, Speak = 2, PlayAction = 3, Stop = 4 };

    // content
    engine::Weak<engine::AudioSource> AudioSouceSet;  // buffer and playback; the one on this object when unset
    VoiceRepeatCharacterRef PlayerAni;                 // the character; the first in the scene when unset
    float _RecLowLimit = 0.04f;                        // floor of every loudness slot
    int _Mic_Rec_Freq = 10000;                         // samples per second
    int _Mic_Max_Rec_Sec = 15;                         // length of the looping buffer
    float _AvgVol_DurationStart = 0.8f;                // silence that ends a recording

    // state
    float _RecCurrent = 0.04f;                         // the threshold: mean of the slots
    int ArrayIndex = 0;                                // slot last written
    float ArrayTime = 0;                               // time gathered in the current slot
    float MaxAvgVol = 0.04f;                           // loudest frame of the current slot
    std::array<float, 5> _RecArray{0.04f, 0.04f, 0.04f, 0.04f, 0.04f};  // the last 2.5 s, by half second
    float _Had_Rec_Secs = 0;                           // recorded so far, lead-in included
    float _Had_Ply_Secs = 0;                           // playback position
    float _AvgVol = 0;                                 // peak of the newest samples
    float _AvgVol_Duration = 1;                        // silence still allowed
    std::optional<AnimalsStates> state;                // none until first written
    int m_rec_start_pos = 0;                           // recording start in the buffer (sample)
    int m_rec_end_pos = 0;                             // recording end in the buffer (sample)

    RepeatStateMachine();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    // The state; writing a different one runs the old state's exit and the new one's entry.
    AnimalsStates currentState() const { return state.value_or(AnimalsStates::Idle); }
    void SetCurrentState(AnimalsStates next);
    // The clip the microphone records into (shared with the audio source).
    const std::shared_ptr<engine::AudioClip>& buffer() const { return _buffer; }

    // Handlers, named after their state; the switches in SetCurrentState and Update call them.
    void Idle_EnterState();
    void Idle_StateUpdate();
    void Listen_EnterState();
    void Listen_StateUpdate();
    void Listen_ExitState();
    void Speak_EnterState();
    void Speak_StateUpdate();
    void Speak_ExitState();
    void PlayAction_EnterState();
    void PlayAction_StateUpdate();
    void Stop_EnterState();

private:
    // Peak of the newest 256 samples into _AvgVol, and the threshold's upkeep.
    void MeasureLoudness();
    // Stops the microphone, drops the old buffer and starts a new looping one.
    void RestartRecording();
    int BufferLength() const;

    std::vector<float> m_dataForCalAvgVol;             // analysis window, 256 samples
    std::shared_ptr<engine::AudioClip> _buffer;        // the microphone's clip
};

// "Idle", "Listen", "Speak", "PlayAction", "Stop".
const char* AnimalsStateName(RepeatStateMachine::AnimalsStates s);
