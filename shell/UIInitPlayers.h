#pragma once
// Shows the animal chosen in the three-animal home ("CurrentPlayer") in another
// scene: the animal itself and, without IsMove, its button group under
// "UIReplace/UI Root"; with IsMove the scene's follow camera (FollowRig, a
// virtual camera of the camera rig) follows and looks at the animal with the
// offsets below, or without one the camera itself stands at them.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class VirtualCamera;
}

class UIInitPlayers : public engine::Component {
    ENGINE_TYPE(UIInitPlayers)
public:
    static constexpr engine::Vector3 FollowOffset{0, 1.3f, -4};
    static constexpr engine::Vector3 AimOffset{0, 0.8f, 0};

    // content
    std::vector<engine::GameObject*> Animlas;     // index as in "CurrentPlayer"
    int TestIndex = -1;                           // 0 or more: overrides the stored choice
    bool IsMove = false;                          // the camera follows the animal
    engine::Transform* FollowCamera = nullptr;    // the camera moved without a rig; null: the main camera's
    engine::VirtualCamera* FollowRig = nullptr;   // the follow camera of the rig; null: none

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Transform* _target = nullptr;  // state: the animal followed
};
