#pragma once
// Holds the character's spring bones (hair and cloth) still during one action:
// when that action starts they are switched off, and on again a while later.
#include <vector>

#include "engine/physics/DynamicBone.h"
#include "engine/core/Object.h"

class PlayerAniController;

class GirlDynamicBone : public engine::Component {
    ENGINE_TYPE(GirlDynamicBone)
public:
    // content
    engine::Weak<PlayerAniController> playerControl;  // the first in the scene when unset
    int CurrentAniType = 4;                            // the action that holds the bones
    float MoveTime = 10;                               // seconds they stay off

    GirlDynamicBone();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

private:
    void OnMoveComplete(int value);
    void SetBones(bool on);
    void OpenBone();
    std::vector<engine::Weak<engine::DynamicBone>> _bones;  // found when the object wakes
};
