#pragma once
// The monster's hits: body contacts by the layer of what it touches (props at
// any level, cars from level 5, buildings from level 8), and the swipe and stomp
// lines its attack animations call for.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace DestroySpace {

class PlayerAttack : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(PlayerAttack)
public:
    // content
    int CollisionLayers = ~((1 << 2) | (1 << 4) | (1 << 8));  // what the attack lines hit
    std::vector<engine::Transform*> AttackPoints;      // Attack_1 to Attack_5
    std::vector<engine::Transform*> AttackDownPoints;  // AttackDown1_1, AttackDown2_1, AttackDown1_2, AttackDown2_2
    // state
    std::string lastHit;                                // the object the last attack line hit

    // 1: the forward swipe; any other value: the stomp.
    void AttackCall(int Type);
    // Length of the swipe lines and of the stomp lines at a level.
    static float SwipeLength(int level) { return 3 + 1.5f * float(level - 1); }
    static float StompLength(int level) { return 0.5f * float(level); }

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& c) override { Contact(c, 1); }
    void OnCollisionStay(const engine::Collision& c) override { Contact(c, 2); }
    void Publish(engine::Fields& f) const override;

private:
    void Contact(const engine::Collision& c, int state);
    int Level() const;
};

}  // namespace DestroySpace
