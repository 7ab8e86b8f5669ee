#pragma once
// Shows the animal chosen in the three-animal home ("CurrentPlayer") in another
// scene: the animal itself and, without IsMove, its button group under
// "UIReplace/UI Root"; with IsMove the scene's follow camera follows the animal.
#include <vector>

#include "engine/core/Object.h"

class UIInitPlayers : public engine::Component {
    ENGINE_TYPE(UIInitPlayers)
public:
    static constexpr engine::Vector3 FollowOffset{0, 1.3f, -4};
    static constexpr engine::Vector3 AimOffset{0, 0.8f, 0};

    // content
    std::vector<engine::GameObject*> Animlas;     // index as in "CurrentPlayer"
    int TestIndex = -1;                           // 0 or more: overrides the stored choice
    bool IsMove = false;                          // the camera follows the animal
    engine::Transform* FollowCamera = nullptr;    // the follow camera; null: the main camera's

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Transform* _target = nullptr;  // state: the animal followed
};
