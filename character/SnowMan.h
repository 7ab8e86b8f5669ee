#pragma once
// A snowman by the path of a walk: it snows around it while the character
// (an object tagged "Player" that carries a body) passes through its trigger.
#include <memory>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

class SnowMan : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(SnowMan)
public:
    // content
    engine::ParticleSystem* Partic1 = nullptr;
    engine::AudioSource* AudioSet = nullptr;        // a jingle as the snow starts
    std::shared_ptr<engine::AudioClip> SnowAudio;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;
};
