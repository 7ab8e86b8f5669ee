#pragma once
// A walker of the navigation mesh (people, cars, the park's car): it walks its
// agent from target to target. Without targets, or with an empty first one, it
// switches itself off. At the start it picks a destination and detaches its
// targets from their parents. A destination is a random target of all but the
// last (with one target: that one), handed to the agent only once the agent is
// within 1 unit of its current one; with rotationFix the walker faces the target
// and turns 90° further, and the agent stops turning it. The first check comes
// after testInterval seconds, then every frame (the interval becomes 0); with a
// pauseAtDestinationDuration the walker pauses that long before each choice.
// Used by the rampage town and the theme park.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class NavMeshAgent;
}

class NavigateToTarget : public engine::Component {
    ENGINE_TYPE(NavigateToTarget)
public:
    static constexpr float kArrive = 1;   // within this of its destination the agent takes a new one

    // content
    std::vector<engine::Transform*> targets;
    float testInterval = 1;               // seconds to the first check
    bool rotationFix = false;
    float pauseAtDestinationDuration = 0; // seconds; 0: no pause
    // state
    float elapsedInterval = 0;
    bool isPaused = false;
    float pauseElapsed = 0;

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    void ChooseDestination();
    engine::NavMeshAgent* _agent = nullptr;
};
