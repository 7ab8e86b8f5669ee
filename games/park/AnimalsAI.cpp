/*
 * Runs an animal as a state machine. SetState does the work of entering a state, such as the
 * agent's speed and destination and the animator's input, while Update checks when to leave it and
 * steers during Track and Attack. The time stamps and spots that Update tests are written on
 * entry, so a change of state has to go through SetState. Damage comes in through TakeDamage,
 * which can lead to Escape or Dead, and Update never leaves Dead.
 */
#include "games/park/AnimalsAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace Park {

AnimalsAI::AnimalsAI() {
    Bind("DeadCall", &AnimalsAI::DeadCall);
    Bind("DestroyCall", &AnimalsAI::DestroyCall);
    Bind("Despawn", &AnimalsAI::Despawn);
    Bind("EnterEatingState", &AnimalsAI::EnterEatingState);
    Bind("ExitEatingState", &AnimalsAI::ExitEatingState);
}

void AnimalsAI::Start() {
    Agent = GetComponent<NavMeshAgent>();
    AniCol = GetComponent<Animator>();
    if (!AniCol) AniCol = GetComponentInChildren<Animator>();
    PlayerTrans = GameObject::FindWithTag("Player");
    MaxHealth = CurrentHealth = Health;
    if (Agent) {
        Agent->speed = MoveSpeed;
        Agent->angularSpeed = AngularSpeed;
    }
    SetState(EnemyState::Idle);
}

void AnimalsAI::Magnitude(float v) {
    if (AniCol) AniCol->SetFloat("InputMagnitude", v);
}

// A missing player counts as 1000 units away, beyond the default ranges, so Attack falls back to
// Track, Track to Idle, and an escape ends.
float AnimalsAI::PlayerDistance() const {
    const GameObject* p = PlayerTrans.get();
    if (!p) {
        Log::Info("None Player");
        return 1000;
    }
    return Vector3::Distance(p->transform().position(), transform().position());
}

// Shifts x and z each by 2 to 6 units with a random sign (default range), so the point is at least
// about 2.8 units off. A ray from 10 above, 20 long, finds ground down to 10 below the animal's
// height and ignores triggers; the hit is then matched to the mesh within 2 units. spot is written
// only on success.
bool AnimalsAI::RandomSpot(Vector3& spot) const {
    const auto offset = [&] { return Random::Range(MinRandPos, MaxRandPos) * (Random::value() < 0.5f ? -1.f : 1.f); };
    const Vector3 at = transform().position() + Vector3{offset(), 0, offset()};
    RaycastHit hit;
    if (!Physics::Raycast(at + Vector3{0, 10, 0}, Vector3{0, -1, 0}, hit, PartrolRange, LayerMask::GetMask("Default"),
                          QueryTriggerInteraction::Ignore))
        return false;
    NavMeshHit nav;
    if (!NavMesh::SamplePosition(hit.point, nav, 2)) return false;
    spot = nav.position;
    return true;
}

void AnimalsAI::SetState(EnemyState state) {
    CurrentState = state;
    switch (state) {
        case EnemyState::Idle:
            Magnitude(0);
            if (Agent) Agent->isStopped = true;
            LastEnterIdleTime = Time::time();
            break;
        case EnemyState::Patrol:
            // The gait is drawn from a range that only holds 0: a slow walk at half speed.
            if (!RandomSpot(PartrolPos)) {
                // The nested call has already set CurrentState and the idle clock, so return at
                // once; the next try comes after another PartrolInterval.
                SetState(EnemyState::Idle);
                return;
            }
            Magnitude(0.1f);
            if (Agent) {
                Agent->speed = MoveSpeed / 2;
                Agent->isStopped = false;
                Agent->SetDestination(PartrolPos);
            }
            break;
        case EnemyState::Escape:
            if (!RandomSpot(EscapePos)) {
                SetState(EnemyState::Idle);
                return;
            }
            Magnitude(0.4f);
            if (Agent) {
                // Patrol halves the agent's speed, so the full speed has to be set again here.
                Agent->speed = MoveSpeed;
                Agent->isStopped = false;
                Agent->SetDestination(EscapePos);
            }
            break;
        case EnemyState::Track:
            Magnitude(1);
            if (Agent) {
                Agent->speed = TrackSpeed;
                Agent->isStopped = false;
            }
            break;
        case EnemyState::Attack:
            Magnitude(0);
            if (Agent) Agent->isStopped = true;
            if (AniCol) AniCol->SetTrigger("StartAttack");
            // The first strike starts on entry, so the next is due AttackInterval later.
            BeforeAttackTime = Time::time();
            break;
        case EnemyState::Dead:
            if (Agent) Agent->isStopped = true;
            // Checks the next state as well as the current one, so that the trigger isn't set
            // again while the animator is still blending into its dead state.
            if (AniCol && !AniCol->GetCurrentAnimatorStateInfo().IsTag("Dead") &&
                !AniCol->GetNextAnimatorStateInfo().IsTag("Dead")) {
                Magnitude(0);
                AniCol->SetTrigger("Dead");
            }
            break;
    }
}

void AnimalsAI::Update() {
    const double now = Time::time();
    switch (CurrentState) {
        case EnemyState::Idle:
            if (now - LastEnterIdleTime >= PartrolInterval) SetState(EnemyState::Patrol);
            break;
        case EnemyState::Patrol:
            if (Vector3::Distance(transform().position(), PartrolPos) <= 0.2f) SetState(EnemyState::Idle);
            break;
        case EnemyState::Escape:
            if (PlayerDistance() >= EscapeRange || Vector3::Distance(transform().position(), EscapePos) <= 0.2f)
                SetState(EnemyState::Idle);
            break;
        case EnemyState::Track: {
            const float d = PlayerDistance();
            // With both ranges at 1, a distance of 0.9 starts the attack and 1.0 or more ends it.
            // A StopAttackRange above StartAttackRange keeps the animal from flipping between the
            // two states at the border.
            if (d < StartAttackRange) {
                SetState(EnemyState::Attack);
                break;
            }
            if (d > TrackRange) {
                SetState(EnemyState::Idle);
                break;
            }
            NavMeshHit hit;
            if (const GameObject* p = PlayerTrans.get(); p && NavMesh::SamplePosition(p->transform().position(), hit, 2)) {
                TargetPos = hit.position;
                if (Agent) Agent->SetDestination(TargetPos);
            } else {
                Log::Info("No SamplePosition ========= ");
            }
            break;
        }
        case EnemyState::Attack: {
            if (PlayerDistance() >= StopAttackRange) {
                SetState(EnemyState::Track);
                break;
            }
            if (const GameObject* p = PlayerTrans.get()) {
                Vector3 to = p->transform().position() - transform().position();
                // Height is dropped so the animal turns only about the upright axis, and the
                // length test skips a zero direction, which gives no rotation.
                to.y = 0;
                if (to.sqrMagnitude() > 1e-6f)
                    transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(to),
                                                              LookAtSpeed * Time::deltaTime()));
            }
            if (now - BeforeAttackTime >= AttackInterval) {
                if (AniCol) AniCol->SetTrigger("StartAttack");
                BeforeAttackTime = now;
            }
            break;
        }
        case EnemyState::Dead:
            break;
    }
}

// The argument is the damage, not the health left: 100 less 30 leaves 70. Each hit that a shy
// animal survives picks a new escape spot, while an aggressive one keeps its state.
void AnimalsAI::TakeDamage(float currentHealth) {
    if (CurrentState == EnemyState::Dead) return;
    CurrentHealth -= currentHealth;
    if (CurrentHealth <= 0) {
        DeadCall();
        return;
    }
    if (!IsAggressive) SetState(EnemyState::Escape);
}

void AnimalsAI::DeadCall() {
    if (CurrentState == EnemyState::Dead) return;
    SetState(EnemyState::Dead);
}

void AnimalsAI::DestroyCall() { Destroy(&gameObject()); }
void AnimalsAI::Despawn() { gameObject().SetActive(false); }

void AnimalsAI::Publish(Fields& f) const {
    f.Add("CurrentState", int(CurrentState));
    f.Add("CurrentHealth", CurrentHealth);
}

}  // namespace Park
