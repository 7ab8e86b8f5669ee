/*
 * Both accessors go through `collider`, so it must be set before either call.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/Physics.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
