/*
 * Collision callbacks switch the walker's navigation agent off, and Update switches it on again
 * once the monster is far enough away. The first contact saves the destination and the distance;
 * later contacts can only lower that distance, so parting is measured from the closest approach.
 */
#include "games/rampage/GiveWay.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "games/common/NavigateToTarget.h"

using namespace engine;

namespace DestroySpace {

namespace {
GameObject* MonsterOf(const Collision& c) {
    if (c.gameObject().tag == "Player") return &c.gameObject();
    // The touched collider may sit on an untagged child; then the object of its rigidbody is
    // tested.
    if (c.rigidbody && c.rigidbody->gameObject().tag == "Player") return &c.rigidbody->gameObject();
    return nullptr;
}
}  // namespace

float GiveWay::Distance() const {
    // Height is left out, so a monster jumping on the spot does not count as moving off.
    Vector3 a = transform().position(), b = _monster->transform().position();
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

void GiveWay::Touching(const Collision& c) {
    GameObject* monster = MonsterOf(c);
    if (!monster) return;
    _monster = monster;
    if (waiting) {
        gap = std::min(gap, Distance());
        return;
    }
    auto* agent = GetComponent<NavMeshAgent>();
    if (!agent || !agent->isActiveAndEnabled()) return;
    waiting = true;
    gap = Distance();
    hadPath = agent->hasPath();
    destination = agent->destination();
    agent->SetEnabled(false);  // stops at once (braking would push on)
}

void GiveWay::Update() {
    if (!waiting) return;
    // Met at distance 2, the walker stands until the monster is 3 away. A destroyed monster ends
    // the wait at once.
    if (_monster && Distance() < gap + 1) return;
    WalkOn();
}

void GiveWay::WalkOn() {
    waiting = false;
    auto* walk = GetComponent<NavigateToTarget>();
    auto* agent = GetComponent<NavMeshAgent>();
    if (!walk || !walk->isActiveAndEnabled() || !agent) return;  // stopped for good meanwhile
    agent->SetEnabled(true);
    if (hadPath) agent->SetDestination(destination);
}

void GiveWay::Publish(Fields& f) const {
    f.Add("waiting", waiting);
    f.Add("gap", gap);
}

}  // namespace DestroySpace
