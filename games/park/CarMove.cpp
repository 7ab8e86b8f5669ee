#include "games/park/CarMove.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/TouchControls.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "games/common/NavigateToTarget.h"
#include "games/park/ThemeEnterControl.h"

using namespace engine;

namespace Park {

void CarMove::Awake() {
    if (EnterControl) EnterControl->EnterCall = [this](bool on) { EnterCall(on); };
}

void CarMove::EnterCall(bool entering) {
    CanMove = entering;
    if (Navi) Navi->SetEnabled(!entering);
    if (Agent) {
        Agent->isStopped = entering;
        // The agent would pull the car back onto its path; the body drives meanwhile.
        Agent->SetEnabled(!entering);
    }
    TouchControls::SetButtonShown(1, !entering);
    TouchControls::SetButtonShown(2, entering);
}

void CarMove::FixedUpdate() {
    if (!CanMove) return;
    const Vector2 stick = TouchControls::stick();
    Vector3 ahead = transform().forward();
    ahead.y = 0;
    MoveVec = (stick.x == 0 && stick.y == 0) ? Vector3{} : ahead.normalized() * (velocity * stick.y);
    // The car's body is kinematic (its agent moves it otherwise): it is moved by the velocity, and the
    // downward pull of -1 is left to the flat ground it stands on.
    Drive(MoveVec * Time::fixedDeltaTime());
}

void CarMove::Drive(Vector3 step) {
    constexpr float kSkin = 0.02f;   // kept between the bumper and what it meets
    // The walker rides hidden where it got in: it is no obstacle.
    const int solid = Physics::DefaultRaycastLayers & ~(1 << LayerMask::NameToLayer("PlayerAni"));
    Vector3 at = transform().position();
    for (int bounce = 0; bounce < 3 && step.sqrMagnitude() > 1e-10f; ++bounce) {
        const float length = step.magnitude();
        const Vector3 along = step * (1 / length);
        RaycastHit hit;
        if (!Physics::SphereCast(Ray{at + Vector3{0, BumperHeight, 0}, along}, BumperRadius, hit,
                                 length + BumperReach + kSkin, solid, QueryTriggerInteraction::Ignore)) {
            at += step;
            break;
        }
        const float free = std::clamp(hit.distance - BumperReach - kSkin, 0.f, length);
        at += along * free;
        // What is left of the step slides along the face it met.
        Vector3 normal = hit.normal;
        normal.y = 0;
        if (normal.sqrMagnitude() < 1e-6f) break;
        normal = normal.normalized();
        const Vector3 rest = along * (length - free);
        step = rest - normal * Vector3::Dot(rest, normal);
    }
    transform().SetPosition(at);
}

void CarMove::Update() {
    if (!CanMove) return;
    const Vector2 stick = TouchControls::stick();
    m_TurnAmount = stick.x * 100 * Time::fixedDeltaTime();
    transform().Rotate({0, m_TurnAmount, 0});
    if (TouchControls::GetButtonDown(2))
        if (AudioSource* a = AudioBeep.get(); a && a->clip) a->PlayOneShot(a->clip);
}

void CarMove::Publish(Fields& f) const { f.Add("CanMove", CanMove); }

}  // namespace Park
