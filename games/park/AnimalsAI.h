#pragma once
// A wandering animal: idle for a while, then a walk to a random spot near by on
// the navigation mesh, and idle again. Track and attack follow each other by the
// distance to the player (they are entered only from each other, so the park's
// animals never start tracking by themselves); a hurt shy animal escapes; dead is
// the end. Its animator gets "InputMagnitude", "StartAttack" and "Dead".
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace Park {

class AnimalsAI : public engine::Component {
    ENGINE_TYPE(AnimalsAI)
public:
    enum class EnemyState { Idle = 0, Patrol = 1, Attack = 2, Track = 3, Escape = 4, Dead = 5 };

    // content
    float MoveSpeed = 1, TrackSpeed = 1, AngularSpeed = 100;
    float StartAttackRange = 1, StopAttackRange = 1;
    float Health = 100;
    float MinRandPos = 2, MaxRandPos = 6, PartrolRange = 20;
    float PartrolInterval = 5, AttackInterval = 4;
    float TrackRange = 10, EscapeRange = 8;
    bool IsAggressive = true;
    float LookAtSpeed = 2;
    // state
    EnemyState CurrentState = EnemyState::Idle;
    float MaxHealth = 100, CurrentHealth = 100;
    engine::NavMeshAgent* Agent = nullptr;
    engine::Animator* AniCol = nullptr;
    engine::Weak<engine::GameObject> PlayerTrans;
    double LastEnterIdleTime = 0, BeforeAttackTime = 0;
    engine::Vector3 PartrolPos, TargetPos, EscapePos;

    AnimalsAI();
    void Start() override;
    void Update() override;
    void SetState(EnemyState state);
    void TakeDamage(float currentHealth);
    void DeadCall();
    void DestroyCall();
    void EnterEatingState() {}
    void ExitEatingState() {}
    void Despawn();
    void Publish(engine::Fields& f) const override;

private:
    float PlayerDistance() const;
    // A random spot near by on the mesh (a ray down onto "Default" ground); false when none.
    bool RandomSpot(engine::Vector3& spot) const;
    void Magnitude(float v);
};

}  // namespace Park
