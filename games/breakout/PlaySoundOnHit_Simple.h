#pragma once
// A sound on every contact (walls, the paddle), following the time scale.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace GameBreak {

class PlaySoundOnHit_Simple : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(PlaySoundOnHit_Simple)
public:
    // content
    std::shared_ptr<engine::AudioClip> Sound;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace GameBreak
