#pragma once
// The stage camera: jumps between viewpoints every few seconds while its look
// point closes smoothly on the dancer, and comes home when it is stopped.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Rhythm {

class CameraSwitcher : public engine::Component {
    ENGINE_TYPE(CameraSwitcher)
public:
    // content
    std::string targetName;                       // the object looked at (the dancer)
    std::vector<engine::GameObject*> points;      // viewpoints; the first is the opening view
    float interval = 2;                           // seconds between jumps
    float stability = 0.5f;                       // chance that a jump looks exactly at the target
    float rotationSpeed = 2;                      // how fast the look point catches up
    float minDistance = 0.5f;                     // viewpoints nearer the target are never drawn
    engine::AnimationCurve fovCurve = engine::AnimationCurve::Linear(1, 30, 10, 30);  // distance to field of view
    bool autoChange = true;                       // start jumping when the scene starts
    // state
    engine::Vector3 startPos;                     // home
    engine::GameObject* target = nullptr;
    engine::Vector3 followPoint;                  // where the camera looks now
    int current = -1;                             // the viewpoint the camera is on; -1: home or elsewhere

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void StartAutoChange();
    void StopAutoChange();
    // Stops and goes home.
    void StopAutoChange1();
    void ChangePosition(engine::GameObject* destination, bool forceStable);
    // The viewpoint after `from`: a random other one farther than minDistance from the
    // target; `from` itself when there is none.
    int NextPoint(int from) const;
    bool autoChanging() const { return _routine >= 0; }

private:
    engine::Routine AutoChange();
    void SetFieldOfView();
    bool Eligible(int index, int from) const;
    int _routine = -1;  // the running "AutoChange"
};

}  // namespace Rhythm
