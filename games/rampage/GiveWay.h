#pragma once
// A walker of the town (a person or a car) that gives way to the monster: its
// body is moved by its navigation agent, not by forces, so walking on it would
// shove the monster along the street. Touching the monster it stops at once and
// waits until the monster has moved 1 unit further off than where they met
// (parting by a hair would only bump it again), then walks on to where it was
// going. A walker stopped for good meanwhile (knocked down, wrecked) stays put.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace DestroySpace {

class GiveWay : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(GiveWay)
public:
    // state
    bool waiting = false;         // stands still for the monster
    engine::Vector3 destination;  // where it was going
    bool hadPath = false;
    float gap = 0;                // the monster's distance when they met

    void OnCollisionEnter(const engine::Collision& c) override { Touching(c); }
    void OnCollisionStay(const engine::Collision& c) override { Touching(c); }
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    void Touching(const engine::Collision& c);
    float Distance() const;
    void WalkOn();
    engine::Weak<engine::GameObject> _monster;
};

}  // namespace DestroySpace
