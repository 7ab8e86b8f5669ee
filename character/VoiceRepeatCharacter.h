#pragma once
// What voice repeat needs of the character it repeats for: whether the character
// is free to speak, and its listening and speaking poses. The character implements
// it; the voice-repeat machine is given one and knows nothing else of the character.
#include "engine/core/Object.h"

class VoiceRepeatCharacter {
public:
    virtual ~VoiceRepeatCharacter() = default;
    // Its own voice is silent and its animation lets it talk.
    virtual bool IsCanSpeak() const = 0;
    // The listening pose on or off.
    virtual void SetListenState(bool IsListen) = 0;
    // The speaking pose on or off.
    virtual void SetSpeakState(bool IsTalk) = 0;
};

// A character given to voice repeat. One that is a scene object reads as absent
// once that object is destroyed; any other is taken as it is.
class VoiceRepeatCharacterRef {
public:
    VoiceRepeatCharacterRef() = default;
    VoiceRepeatCharacterRef(VoiceRepeatCharacter* c)  // NOLINT: implicit on purpose
        : _character(c), _life(dynamic_cast<engine::Object*>(c)), _tracked(_life.get() != nullptr) {}
    VoiceRepeatCharacter* get() const { return !_tracked || _life.get() ? _character : nullptr; }
    VoiceRepeatCharacter* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    VoiceRepeatCharacter* _character = nullptr;
    engine::Weak<engine::Object> _life;  // the object that implements it
    bool _tracked = false;               // it is a scene object
};
