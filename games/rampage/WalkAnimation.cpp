/*
 * Passes the navigation agent's current speed to the animator's "Speed" value each frame, or 0
 * when the agent is absent or disabled, so that a stopped walker doesn't keep its last speed.
 */
#include "games/rampage/WalkAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

namespace DestroySpace {

void WalkAnimation::Update() {
    if (!_animator) _animator = GetComponent<Animator>();  // found once (parts may come after this one)
    if (!_agent) _agent = GetComponent<NavMeshAgent>();
    if (!_animator || !_animator->alive()) return;
    bool walking = _agent && _agent->isActiveAndEnabled();
    _animator->SetFloat("Speed", walking ? _agent->velocity().magnitude() : 0.f);
}

}  // namespace DestroySpace
