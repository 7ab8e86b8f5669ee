#pragma once
// A crash sound on every new contact.
#include "engine/audio/Audio.h"
#include "engine/physics/Contacts.h"

namespace DestroySpace {

class Collisions : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(Collisions)
public:
    // content
    engine::AudioSource* crash = nullptr;  // plays when active and enabled

    void OnCollisionEnter(const engine::Collision&) override {
        if (crash && crash->isActiveAndEnabled()) crash->Play();
    }
};

}  // namespace DestroySpace
