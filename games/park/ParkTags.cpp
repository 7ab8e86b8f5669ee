/*
 * Answers the two questions that zones and rides share: which character a collider belongs to, and
 * whether that character is taken. Both search the scene afresh on each call and keep nothing.
 */
#include "games/park/ParkTags.h"

#include "engine/physics/Physics.h"
#include "games/park/RideControl.h"
#include "games/park/SwingControl.h"
#include "games/park/ThemeEnterControl.h"

namespace Park {

engine::GameObject* PlayerOf(const engine::Collider& collider) {
    // The walk starts at the collider's own object, so the nearest tagged object wins over one
    // further up.
    for (engine::Transform* t = &collider.transform(); t; t = t->parent())
        if (t->gameObject().tag == "Player") return &t->gameObject();
    return nullptr;
}

bool PlayerIsBusy() {
    using engine::GameObject;
    for (const RideControl* ride : GameObject::FindObjectsOfType<RideControl>())
        if (ride->riding()) return true;
    for (const SwingControl* swing : GameObject::FindObjectsOfType<SwingControl>())
        if (swing->IsMove || swing->IsOnSwing) return true;
    for (const ThemeEnterControl* ride : GameObject::FindObjectsOfType<ThemeEnterControl>())
        if (ride->IsPlay) return true;
    return false;
}

}  // namespace Park
