/*
 * Turns a hit direction into a force and a torque with some random spread, and offers two walks
 * over the object tree. Both impact functions push first and then spin; they differ in the
 * constant lift of 1.7.
 */
#include "games/rampage/Impulses.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace DestroySpace::Impulses {

Vector3 TurnedSideways(Vector3 direction) {
    // The upper bound is left out for whole numbers, so the angle runs from 70 to 110 degrees.
    float degrees = 90.f + float(Random::Range(-20, 21));
    return Quaternion::AngleAxis(degrees, Vector3::up()) * direction;
}

void Spin(Rigidbody& body, Vector3 direction) { body.AddTorque(TurnedSideways(direction) * 1000.f); }

void ImpactForce(Rigidbody& body, Vector3 direction, float strength) {
    float r = Random::Range(0.3f, 1.f);
    // With r 0.5, mass 2 and strength 5 the lift is 2.7, times 400: 1080 upwards besides 400 along
    // the direction.
    body.AddForce((direction + Vector3::up() * (r * body.mass + 1.7f)) * (80.f * strength));
    Spin(body, direction);
}

void ImpactForceNormal(Rigidbody& body, Vector3 direction, float strength) {
    float r = Random::Range(0.3f, 1.f);
    body.AddForce((direction + Vector3::up() * (r * body.mass)) * (80.f * strength));
    Spin(body, direction);
}

std::vector<GameObject*> UnparentChildren(GameObject& object) {
    std::vector<GameObject*> parts;
    // The list is finished before the first part is detached, because detaching changes the tree
    // being searched.
    for (MeshRenderer* mesh : object.GetComponentsInChildren<MeshRenderer>(true)) parts.push_back(&mesh->gameObject());
    for (GameObject* part : parts) part->transform().SetParent(nullptr, true);
    return parts;
}

GameObject& FindTopParentInCurrentLayer(GameObject& object) {
    GameObject* top = &object;
    // The climb ends at the first parent in another layer, even if a higher one shares the layer
    // again.
    for (Transform* t = object.transform().parent(); t && t->gameObject().layer == object.layer; t = t->parent())
        top = &t->gameObject();
    return *top;
}

}  // namespace DestroySpace::Impulses
