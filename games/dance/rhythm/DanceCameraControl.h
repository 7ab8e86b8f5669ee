#pragma once
// The camera's part in each game state, for the scene to bind: off (home, still)
// outside the dance, a sweep into place before it, the jumping switcher during it.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/dance/rhythm/DanceControl.h"

namespace Rhythm {

class DanceCameraControl : public engine::Component {
    ENGINE_TYPE(DanceCameraControl)
public:
    static constexpr float kReadyDelay = 1.5f;  // seconds before the camera's ready sweep

    // content
    engine::GameObject* _maincamera = nullptr;  // with an animator and a CameraSwitcher
    engine::GameObject* _dancegirl = nullptr;
    // state
    engine::Vector3 _camera_begin_position, _camera_begin_angles;

    void Awake() override;
    void Publish(engine::Fields& f) const override;
    void SetGirlDanceCamera(DanceControl::DanceState state);
    void ChangeCameraDanceState(bool var);

private:
    engine::Routine ReadyLater();
};

}  // namespace Rhythm
