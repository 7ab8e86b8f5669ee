#include "games/park/ParkTags.h"

#include "engine/physics/Physics.h"

namespace Park {

engine::GameObject* PlayerOf(const engine::Collider& collider) {
    for (engine::Transform* t = &collider.transform(); t; t = t->parent())
        if (t->gameObject().tag == "Player") return &t->gameObject();
    return nullptr;
}

}  // namespace Park
