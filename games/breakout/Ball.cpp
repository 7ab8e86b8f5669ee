/*
 * Drives the ball by setting its body's velocity: Launch() gives the first push, and from then on
 * Update() overrides the physics only when the direction is too flat or the speed out of range.
 * Awake() must have found the Rigidbody; without one both do nothing.
 */
#include "games/breakout/Ball.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "games/breakout/BoardTouch.h"

using namespace engine;

namespace GameBreak {

void Ball::Awake() { _body = GetComponent<Rigidbody>(); }

void Ball::Launch() {
    if (!_body) return;
    const Vector3 at = transform().position();
    Vector3 hit;
    Vector3 direction = TouchOnBoard(at.y, hit) ? Vector3(hit.x - at.x, 0, hit.z - at.z)
                                                : Vector3(Random::Range(-1.f, 1.f), 0, Random::Range(0.f, 1.f));
    // Made a unit vector so that the distance of the tap does not matter: a tap 3 right and 4
    // below gives (0.6, 0, -0.8), and at speed 25 the velocity (15, 0, 20).
    direction = direction.normalized();
    // A tap below the ball is mirrored: the ball always leaves up the screen.
    _body->SetVelocity({direction.x * MinimumSpeed, 0, std::fabs(direction.z * MinimumSpeed)});
    hasBeenLaunched = true;
}

void Ball::Update() {
    if (!hasBeenLaunched || !_body) return;
    const Vector3 velocity = _body->velocity();
    const float s = velocity.magnitude();
    Vector3 d = s > 1e-5f ? velocity / s : Vector3{};
    bool changed = false;
    // Almost sideways: turned so that it still climbs or falls a little.
    if (d.z > -MinimumVerticalMovement && d.z < MinimumVerticalMovement) {
        // The new direction is about 0.906 long, so a speed of 25 drops to 22.6 here and the next
        // frame's range check brings it back to 25.
        d.x = d.x < 0 ? -(1 - MinimumVerticalMovement) : 1 - MinimumVerticalMovement;
        d.z = d.z < 0 ? -MinimumVerticalMovement : MinimumVerticalMovement;
        changed = true;
    }
    Vector3 next = d * s;
    if (s < MinimumSpeed || s > MaximumSpeed) {
        next = d * Mathf::Clamp(s, MinimumSpeed, MaximumSpeed);
        changed = true;
    }
    if (changed) _body->SetVelocity(next);
}

void Ball::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name == "Bottom") Destroy(&gameObject());
}

void Ball::Publish(Fields& f) const {
    f.Add("hasBeenLaunched", hasBeenLaunched);
    f.Add("speed", _body ? _body->velocity().magnitude() : 0.f);
}

}  // namespace GameBreak
