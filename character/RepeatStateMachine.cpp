#include "character/RepeatStateMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

using engine::Microphone;
using AnimalsStates = RepeatStateMachine::AnimalsStates;

namespace {
const std::string kDefaultDevice;     // "": the default microphone
constexpr int kWindow = 256;          // samples looked at per frame
constexpr int kMinSamples = 101;      // fewer than this measure 0
constexpr float kHalfSecond = 0.5f;   // one loudness slot
constexpr float kEndMargin = 0.6f;    // a recording ends this near to the buffer's length
}  // namespace

const char* AnimalsStateName(AnimalsStates s) {
    switch (s) {
        case AnimalsStates::Idle: return "Idle";
        case AnimalsStates::Listen: return "Listen";
        case AnimalsStates::Speak: return "Speak";
        case AnimalsStates::PlayAction: return "PlayAction";
        case AnimalsStates::Stop: return "Stop";
    }
    return "?";
}

// The window exists from the start: the character writes the first state when it
// wakes, possibly before this component has woken.
RepeatStateMachine::RepeatStateMachine() : m_dataForCalAvgVol(kWindow, 0.f) {}

void RepeatStateMachine::Start() {
    if (!AudioSouceSet) AudioSouceSet = GetComponent<engine::AudioSource>();
    if (!PlayerAni) PlayerAni = engine::GameObject::FindObjectOfType<VoiceRepeatCharacter>();
}

void RepeatStateMachine::Update() {
    if (!state) return;
    switch (*state) {
        case AnimalsStates::Idle: Idle_StateUpdate(); break;
        case AnimalsStates::Listen: Listen_StateUpdate(); break;
        case AnimalsStates::Speak: Speak_StateUpdate(); break;
        case AnimalsStates::PlayAction: PlayAction_StateUpdate(); break;
        case AnimalsStates::Stop: break;  // stays until written from outside
    }
}

void RepeatStateMachine::OnDestroy() {
    if (_buffer && Microphone::IsRecording(kDefaultDevice)) Microphone::End(kDefaultDevice);
}

void RepeatStateMachine::SetCurrentState(AnimalsStates next) {
    if (state == next) return;
    if (state) {
        switch (*state) {
            case AnimalsStates::Listen: Listen_ExitState(); break;
            case AnimalsStates::Speak: Speak_ExitState(); break;
            case AnimalsStates::Idle:
            case AnimalsStates::PlayAction:
            case AnimalsStates::Stop: break;
        }
    }
    state = next;
    switch (next) {
        case AnimalsStates::Idle: Idle_EnterState(); break;
        case AnimalsStates::Listen: Listen_EnterState(); break;
        case AnimalsStates::Speak: Speak_EnterState(); break;
        case AnimalsStates::PlayAction: PlayAction_EnterState(); break;
        case AnimalsStates::Stop: Stop_EnterState(); break;
    }
}

int RepeatStateMachine::BufferLength() const {
    return _buffer ? _buffer->samples() : _Mic_Max_Rec_Sec * _Mic_Rec_Freq;
}

void RepeatStateMachine::RestartRecording() {
    if (auto* source = AudioSouceSet.get()) source->Stop();
    if (Microphone::IsRecording(kDefaultDevice)) Microphone::End(kDefaultDevice);
    // The last buffer goes; there may be none.
    _buffer.reset();
    if (auto* source = AudioSouceSet.get()) source->clip.reset();
    if (Microphone::devices().empty()) return;
    _buffer = Microphone::Start(kDefaultDevice, true, _Mic_Max_Rec_Sec, _Mic_Rec_Freq);
    if (auto* source = AudioSouceSet.get()) source->clip = _buffer;
}

void RepeatStateMachine::MeasureLoudness() {
    int p = Microphone::GetPosition(kDefaultDevice);
    int d = p - kWindow;
    if (_buffer && Microphone::IsRecording(kDefaultDevice))
        _buffer->GetData(m_dataForCalAvgVol.data(), size_t(kWindow), std::max(d, 0));
    int count = d >= 0 ? kWindow : p;
    float peak = 0;
    if (count >= kMinSamples)
        for (int i = 0; i < count; ++i) peak = std::max(peak, std::fabs(m_dataForCalAvgVol[size_t(i)]));
    _AvgVol = peak;

    if (ArrayTime >= kHalfSecond) {
        ArrayIndex = (ArrayIndex + 1) % int(_RecArray.size());
        _RecArray[size_t(ArrayIndex)] = MaxAvgVol;
        ArrayTime = 0;
        MaxAvgVol = _RecLowLimit;
        float sum = 0, loudest = 0;
        for (float v : _RecArray) {
            sum += v;
            loudest = std::max(loudest, v);
        }
        // The mean can never be above the loudest slot, whatever the rounding: a steady
        // sound must keep reaching its own threshold.
        _RecCurrent = std::min(sum / float(_RecArray.size()), loudest);
    } else {
        ArrayTime += engine::Time::deltaTime();
        if (_AvgVol >= _RecLowLimit && _AvgVol > MaxAvgVol) MaxAvgVol = _AvgVol;
    }
}

// --- Idle: the microphone runs, the machine waits for a sound above the threshold.

void RepeatStateMachine::Idle_EnterState() {
    if (auto* character = PlayerAni.get()) {
        character->SetListenState(false);
        character->SetSpeakState(false);
    }
    _AvgVol = 0;
    RestartRecording();
}

void RepeatStateMachine::Idle_StateUpdate() {
    MeasureLoudness();
    m_rec_start_pos = Microphone::GetPosition(kDefaultDevice);
    if (_AvgVol > _RecCurrent) SetCurrentState(AnimalsStates::Listen);
}

// --- Listen: the recording goes on while the sound does.

void RepeatStateMachine::Listen_EnterState() {
    if (auto* character = PlayerAni.get()) character->SetListenState(true);
    _Had_Rec_Secs = 0;
    _AvgVol = 0;
    _AvgVol_Duration = _AvgVol_DurationStart;
    if (auto* source = AudioSouceSet.get()) source->Stop();
    if (_buffer && Microphone::IsRecording(kDefaultDevice)) {
        m_rec_end_pos = m_rec_start_pos;
        _Had_Rec_Secs = kHalfSecond;
        // Half a second of lead-in before the sound that set it off.
        m_rec_start_pos = Microphone::GetPosition(kDefaultDevice) - _Mic_Rec_Freq / 2;
        if (m_rec_start_pos < 0) m_rec_start_pos += BufferLength();
    } else {
        if (!Microphone::devices().empty()) {
            _buffer = Microphone::Start(kDefaultDevice, false, _Mic_Max_Rec_Sec, _Mic_Rec_Freq);
            if (auto* source = AudioSouceSet.get()) source->clip = _buffer;
        }
        m_rec_start_pos = m_rec_end_pos = 0;
    }
}

void RepeatStateMachine::Listen_StateUpdate() {
    VoiceRepeatCharacter* character = PlayerAni.get();
    if (character && !character->IsCanSpeak()) {
        SetCurrentState(AnimalsStates::PlayAction);
        return;
    }
    MeasureLoudness();
    m_rec_end_pos = Microphone::GetPosition(kDefaultDevice);
    float dt = engine::Time::deltaTime();
    _Had_Rec_Secs += dt;
    if (_AvgVol >= _RecCurrent)
        _AvgVol_Duration = _AvgVol_DurationStart;
    else
        _AvgVol_Duration -= dt;
    if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + kEndMargin >= float(_Mic_Max_Rec_Sec))
        SetCurrentState(AnimalsStates::Speak);
}

void RepeatStateMachine::Listen_ExitState() {
    if (auto* character = PlayerAni.get()) character->SetListenState(false);
}

// --- Speak: the recorded stretch plays back in the character's voice.

void RepeatStateMachine::Speak_EnterState() {
    if (auto* character = PlayerAni.get()) character->SetSpeakState(true);
    _Had_Ply_Secs = 0;
    _AvgVol = 0;
    engine::AudioSource* source = AudioSouceSet.get();
    if (source) {
        source->Stop();
        source->loop = false;
        source->mute = false;
    }
    if (_buffer && Microphone::IsRecording(kDefaultDevice)) {
        Microphone::End(kDefaultDevice);
        int total = BufferLength();
        int length = m_rec_end_pos - m_rec_start_pos;
        if (length < 0) length += total;
        // The stretch, unwrapped when it ran over the buffer's end, goes to the clip's start.
        std::vector<float> recording(size_t(std::max(length, 0)));
        int first = std::min(total - m_rec_start_pos, length);
        if (first > 0) _buffer->GetData(recording.data(), size_t(first), m_rec_start_pos);
        if (length > first) _buffer->GetData(recording.data() + first, size_t(length - first), 0);
        if (!recording.empty()) _buffer->SetData(recording.data(), recording.size(), 0);
    }
    if (source) {
        source->clip = _buffer;
        source->Play();
    }
}

void RepeatStateMachine::Speak_StateUpdate() {
    engine::AudioSource* source = AudioSouceSet.get();
    // Without a source, or once it has stopped, there is nothing more to hear.
    if (!source || !source->isPlaying()) {
        SetCurrentState(AnimalsStates::Idle);
        return;
    }
    _Had_Ply_Secs = source->time();
    if (_Had_Ply_Secs >= _Had_Rec_Secs - _AvgVol_DurationStart / 3) SetCurrentState(AnimalsStates::Idle);
}

void RepeatStateMachine::Speak_ExitState() {
    if (auto* character = PlayerAni.get()) character->SetSpeakState(false);
    _AvgVol = 0;
}

// --- PlayAction: the character is busy; the microphone keeps running.

void RepeatStateMachine::PlayAction_EnterState() {
    if (auto* character = PlayerAni.get()) {
        character->SetSpeakState(false);
        character->SetListenState(false);
    }
    if (auto* source = AudioSouceSet.get()) source->Stop();
}

void RepeatStateMachine::PlayAction_StateUpdate() {
    VoiceRepeatCharacter* character = PlayerAni.get();
    if (character && character->IsCanSpeak()) SetCurrentState(AnimalsStates::Idle);
}

// --- Stop: voice repeat is off until another state is written.

void RepeatStateMachine::Stop_EnterState() {
    _AvgVol = 0;
    RestartRecording();
}

void RepeatStateMachine::Publish(engine::Fields& f) const {
    f.Add("state", AnimalsStateName(currentState()));
    f.Add("threshold", _RecCurrent);
    f.Add("loudness", _AvgVol);
    f.Add("recorded", _Had_Rec_Secs);
    f.Add("played", _Had_Ply_Secs);
    f.Add("recording", bool(_buffer) && Microphone::IsRecording(kDefaultDevice));
    f.Add("recStart", m_rec_start_pos);
    f.Add("recEnd", m_rec_end_pos);
}
