#pragma once
// Tells a walker's animator how fast it goes: its float "Speed" follows the
// navigation agent's speed, so the person stands, walks or runs.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"

namespace DestroySpace {

class WalkAnimation : public engine::Component {
    ENGINE_TYPE(WalkAnimation)
public:
    void Update() override;

private:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::NavMeshAgent> _agent;
};

}  // namespace DestroySpace
