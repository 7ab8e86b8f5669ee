#pragma once
// A crash sound on every new contact.
#include <string>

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
    // The crash sound's clip ("none" without one) and whether it would play now.
    void Publish(engine::Fields& f) const override {
        f.Add("crash", crash && crash->clip ? crash->clip->name() : std::string("none"));
        f.Add("crashOn", crash && crash->isActiveAndEnabled());
    }
};

}  // namespace DestroySpace
