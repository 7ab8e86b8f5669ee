#pragma once
// A walker of the navigation mesh (people and cars of the rampage town, the
// theme park's visitors): it walks to a destination picked at random from its
// targets, checks again every `testInterval` seconds (then every frame), takes a
// new destination only once it is within 1 unit of the current one, and may
// pause there. The last target of a list of two or more is never picked; with
// one target it walks to that one. Without targets, or with an empty first
// target, it switches itself off.
#include <random>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class NavMeshAgent;
}

class NavigateToTarget : public engine::Component {
    ENGINE_TYPE(NavigateToTarget)
public:
    // content
    std::vector<engine::Weak<engine::GameObject>> targets;  // the points it may walk to
    float testInterval = 1;                   // seconds to the first check
    bool rotationFix = false;                 // looks at the target, then 90 degrees further; the agent stops turning it
    float pauseAtDestinationDuration = 0;     // seconds of each pause (0: none)
    // state
    float elapsedInterval = 0;
    bool isPaused = false;
    float pauseElapsed = 0;

    // The generator every walker shares (tests reseed it).
    static std::mt19937& Generator();
    // Picks a destination (see the top).
    void ChooseDestination();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::NavMeshAgent* _agent = nullptr;
    int _index = -1;   // the target last chosen
};
