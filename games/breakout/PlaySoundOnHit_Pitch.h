#pragma once
// A sound on every contact whose pitch climbs by a step at each hit, shared by
// every object that carries one, and drops back to 1 past its top.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace GameBreak {

class PlaySoundOnHit_Pitch : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(PlaySoundOnHit_Pitch)
public:
    // The pitch of the last hit, shared; 1 when the app starts, kept across scene loads.
    static float pitch;

    // content
    std::shared_ptr<engine::AudioClip> Sound;
    float PitchStep = 0.05f;
    float MaxPitch = 1.3f;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace GameBreak
