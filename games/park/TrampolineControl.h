#pragma once
// A trampoline: the character landing on (or walking onto) it is thrown up,
// three times in four as a jump and otherwise as a double jump; the bed shakes
// and boings.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Park {

class PlayerMove;

class TrampolineControl : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(TrampolineControl)
public:
    // content
    engine::Animator* ItemAni = nullptr;          // the trampoline's ("Shake")
    engine::Weak<engine::AudioSource> AudioSet;
    std::shared_ptr<engine::AudioClip> JumpAudio;
    // state
    PlayerMove* PlayerSet = nullptr;              // the character that bounced last
    engine::Animator* playerAnimator = nullptr;

    void OnCollisionEnter(const engine::Collision& c) override;
    // Throws `player` up: a jump, or on a draw of 0 out of 0..3 a double jump.
    void Bounce(PlayerMove& player);
    void Publish(engine::Fields& f) const override;

private:
    int _bounces = 0;   // state: bounces so far
};

}  // namespace Park
