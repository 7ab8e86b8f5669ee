/*
 * Sends a navigation agent to randomly chosen targets. Start() checks the content and makes the
 * first choice; after that Update() counts time up to testInterval and either chooses again or
 * first waits out a pause.
 */
#include "games/common/NavigateToTarget.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

void NavigateToTarget::Start() {
    _agent = GetComponent<NavMeshAgent>();
    if (targets.empty() || !targets.front() || !_agent) {
        SetEnabled(false);
        return;
    }
    // Once detached, a target no longer moves with its former parent, which matters if that parent
    // is the walker itself.
    for (Transform* t : targets)
        if (t) t->SetParent(nullptr);
    ChooseDestination();
}

void NavigateToTarget::ChooseDestination() {
    if (!_agent || !_agent->isActiveAndEnabled()) return;
    // The upper bound is exclusive: with 4 targets, Range(0, 3) gives 0, 1 or 2.
    const int index = targets.size() == 1 ? 0 : Random::Range(0, int(targets.size()) - 1);
    Transform* target = targets[size_t(index)];
    if (!target) return;
    // While the agent is still on its way, the new choice is dropped and its destination stays.
    if (_agent->hasPath() && Vector3::Distance(_agent->nextPosition(), _agent->destination()) > kArrive) return;
    _agent->SetDestination(target->position());
    if (rotationFix) {
        // Otherwise the agent's own steering would overwrite the rotation set below.
        _agent->updateRotation = false;
        transform().LookAt(target->position());
        transform().Rotate({0, 90, 0});
    }
}

void NavigateToTarget::Update() {
    if (isPaused) {
        pauseElapsed += Time::deltaTime();
        if (pauseElapsed <= pauseAtDestinationDuration) return;
        isPaused = false;
        ChooseDestination();
        return;
    }
    elapsedInterval += Time::deltaTime();
    // With an interval of 0, a frame passes only if time has advanced.
    if (elapsedInterval <= testInterval) return;
    elapsedInterval = 0;
    testInterval = float(Random::Range(0, 1));  // always 0: every frame from now on
    if (pauseAtDestinationDuration != 0) {
        isPaused = true;
        pauseElapsed = 0;
    } else {
        ChooseDestination();
    }
}

void NavigateToTarget::Publish(Fields& f) const {
    f.Add("isPaused", isPaused);
    f.Add("testInterval", testInterval);
}
