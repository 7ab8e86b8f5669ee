#include "games/common/NavigateToTarget.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

std::mt19937& NavigateToTarget::Generator() {
    static std::mt19937 generator(1);
    return generator;
}

void NavigateToTarget::Awake() {
    _agent = GetComponent<NavMeshAgent>();
    if (targets.empty() || !targets.front()) SetEnabled(false);
}

void NavigateToTarget::Start() {
    for (auto& t : targets)
        if (GameObject* g = t.get()) g->transform().SetParent(nullptr, true);
    ChooseDestination();
}

void NavigateToTarget::ChooseDestination() {
    if (targets.empty()) return;
    int last = int(targets.size()) - 2;
    int index = 0;
    if (last > 0) index = std::uniform_int_distribution<int>(0, last)(Generator());
    GameObject* target = targets[size_t(index)].get();
    if (!target || !_agent || !_agent->isActiveAndEnabled()) return;
    // A new destination only once the current one is (nearly) reached.
    if (_index >= 0 && Vector3::Distance(_agent->nextPosition(), _agent->destination()) > 1) return;
    Vector3 at = target->transform().position();
    if (!_agent->SetDestination(at)) return;
    _index = index;
    if (rotationFix) {
        transform().LookAt(at);
        transform().Rotate({0, 90, 0});
        _agent->updateRotation = false;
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
    if (elapsedInterval <= testInterval) return;
    elapsedInterval = 0;
    testInterval = 0;  // a random whole number below 1: from now on every frame
    if (pauseAtDestinationDuration != 0) {
        isPaused = true;
        pauseElapsed = 0;
    } else {
        ChooseDestination();
    }
}

void NavigateToTarget::Publish(Fields& f) const {
    Vector3 p = transform().position();
    f.Add("position", Fields::Format(p.x) + "," + Fields::Format(p.y) + "," + Fields::Format(p.z));
    f.Add("target", _index);
    f.Add("isPaused", isPaused);
    f.Add("testInterval", testInterval);
}
