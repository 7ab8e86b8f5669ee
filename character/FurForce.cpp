/*
 * Builds one force vector per frame from the sources that are switched on, eases the stored sway
 * towards it and writes the result to the material. The sway carries over between frames, so the
 * fur lags behind changes.
 */
#include "character/FurForce.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

using engine::Vector3;
namespace Mathf = engine::Mathf;

// Three separate random offsets keep the axes from gusting in step, and differ between components.
void FurForce::Awake() {
    perlinrandom = {engine::Random::Range(0.f, 65535.f), engine::Random::Range(0.f, 65535.f),
                    engine::Random::Range(0.f, 65535.f)};
}

Vector3 FurForce::Force() const {
    Vector3 force;
    if (addRigidbodyForce)
        if (auto* body = GetComponent<engine::Rigidbody>()) force += -body->velocity() * rigidbodyForceFactor;
    if (addGravityToForce) force += engine::Physics::gravity() * gravityFactor;
    if (addWindForce) {
        const float t = float(engine::Time::time()) * windForceSpeed;
        // Stretches noise from 0..1 to -1..1, so 0.5 is still air and 0.75 gives half a gust.
        auto gust = [t](float offset) { return Mathf::Clamp01(Mathf::PerlinNoise(offset, t)) * 2 - 1; };
        force += Vector3::Scale({gust(perlinrandom.x), gust(perlinrandom.y), gust(perlinrandom.z)}, windForceFactor);
    }
    return Vector3::ClampMagnitude(force, 1);
}

void FurForce::Update() {
    // With smoothing 10, a 0.02 s frame covers a fifth of the gap; from 0.1 s on, the clamp makes
    // it land exactly on the force.
    forceSmoothed = Vector3::Lerp(forceSmoothed, Force(), Mathf::Clamp01(engine::Time::deltaTime() * smoothing));
    if (auto* r = GetComponent<engine::MeshRenderer>())
        r->MaterialInstance().SetVector(ForceName, engine::Vector4(forceSmoothed, 0));
}

void FurForce::Publish(engine::Fields& f) const {
    f.Add("forceSmoothed", std::to_string(forceSmoothed.x) + " " + std::to_string(forceSmoothed.y) + " " +
                               std::to_string(forceSmoothed.z));
}
