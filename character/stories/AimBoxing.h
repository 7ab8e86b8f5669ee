#pragma once
// A boxer's aim: after the animation of each frame its aim solvers (the head,
// an arm) point at `pin`, while the object glides towards TargetPos; sent back
// (IsBack) it glides to DefaultPos and, once there, switches the solvers and
// itself off.
#include "engine/anim/AimSolver.h"
#include "engine/core/Object.h"

class AimBoxing : public engine::Component {
    ENGINE_TYPE(AimBoxing)
public:
    // content
    engine::Weak<engine::AimSolver> aim1, aim2;   // either may be absent
    engine::Weak<engine::GameObject> pin;         // what the solvers aim at
    engine::Vector3 TargetPos;                    // where the object glides to (world)
    engine::Vector3 DefaultPos;                   // where it goes back to (world)
    // state
    bool IsBack = false;

    AimBoxing();
    void Update() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;
    // Glides back to DefaultPos and switches off there.
    void GoBack() { IsBack = true; }
};
