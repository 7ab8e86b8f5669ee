/*
 * Counts health down and, on the killing hit, turns a walker into a thrown body or one knocked
 * down in place. Damage calls Kill once health is 0 or less; Kill can also be called directly, and
 * playerDead makes it take effect once. Navigation is switched off before either ending, so it no
 * longer steers the body.
 */
#include "games/rampage/Human.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "games/common/NavigateToTarget.h"
#include "games/rampage/Impulses.h"

using namespace engine;

namespace DestroySpace {

void Human::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

bool Human::Damage(const ProjectileData& p) {
    if (playerDead) return false;
    health -= p.damage;
    if (health > 0) return false;
    Kill(p);
    return true;
}

void Human::Kill(const ProjectileData& p) {
    if (playerDead) return;
    playerDead = true;
    GameObject& self = gameObject();
    if (auto* walk = self.GetComponent<NavigateToTarget>()) walk->SetEnabled(false);
    if (auto* agent = self.GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (!animator) animator = GetComponent<Animator>();  // one added after this component
    bool hasAnimator = animator && animator->alive() && animator->controller;
    // Strength 5 with lifePercentage 0.5 gives 2.5 and throws; with 0.1 it gives 0.5 and the
    // person drops in place.
    if (p.strength * p.lifePercentage >= 1) {
        // Thrown: it keeps the pose it flies in once its animator is gone.
        if (hasAnimator && animator->controller->FindState("Thrown") >= 0) {
            // This has to come before the animator is destroyed below, or there would be no pose
            // to keep.
            animator->Play("Thrown");
            animator->Step(0);
        }
        if (animator && animator->alive()) Destroy(animator.get());
        auto* body = self.GetComponent<Rigidbody>();
        if (!body) body = &self.AddComponent<Rigidbody>();
        // An existing body may be kinematic or constrained, and the force below would then not
        // move it freely.
        body->isKinematic = false;
        body->useGravity = true;
        body->constraints = RigidbodyConstraints::None;
        body->drag = 0.9f;
        body->angularDrag = 0.6f;
        Impulses::ImpactForce(*body, p.direction, p.strength);
    } else if (hasAnimator && animator->controller->FindParameter("Dead") >= 0) {
        animator->SetBool("Dead", true);  // knocked down where it stood
    }
    Destroy(&self, 4.5f);
    // Just this component goes now; the object itself stays for its 4.5 seconds.
    Destroy(this);
}

void Human::Publish(Fields& f) const {
    f.Add("health", health);
    f.Add("playerDead", playerDead);
}

}  // namespace DestroySpace
