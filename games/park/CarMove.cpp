#include "games/park/CarMove.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/TouchControls.h"
#include "engine/nav/NavMeshAgent.h"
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
    transform().SetPosition(transform().position() + MoveVec * Time::fixedDeltaTime());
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
