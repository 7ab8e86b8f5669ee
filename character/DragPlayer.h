#pragma once
// Dragging the panda by a limb. A press held for a moment and moved a little
// grabs the limb under the pointer (the layer "Puppet"): the rag doll goes
// fully physical with every behaviour unpinned, and a drag handle on a joint
// pulls the limb after the finger, kept inside the garden. Letting go hands the
// body back to the animation a second later; during the tutorial only the
// step's limb can be grabbed, and the tutorial hears of the grab and the fall.
#include "engine/core/Object.h"

class PandaControl;
class PlayerAniController;
namespace engine {
class ConfigurableJoint;
class RagDoll;
class RagDollBehaviour;
}  // namespace engine

class DragPlayer : public engine::Component {
    ENGINE_TYPE(DragPlayer)
public:
    // The limbs that can be grabbed, in tutorial order.
    static constexpr const char* LimbNames[4] = {"Bip001 L Hand", "Bip001 R Hand", "Bip001 L Foot", "Bip001 R Foot"};
    static constexpr float kRayLength = 100;       // units along the pointer's ray
    static constexpr int kSolverHeld = 20, kSolverFree = 2;  // the body's solver iterations during a drag and after

    // content
    engine::Weak<PandaControl> guideControl;       // the tutorial; the one on this object when unset
    engine::Weak<PlayerAniController> PlayerAni;   // the panda; the one on this object when unset
    float MaxTouchTime = 0.05f;                    // a press held this long (s) may grab
    engine::Weak<engine::GameObject> MoveTarget;   // the drag handle: a kinematic body with the joint
    float MinX = -2.5f, MaxX = 2.5f;               // where the handle may go across the garden
    float MinY = 0, MaxY = 4;                      // not used: the height has rules of its own
    float MinZ = -2, MaxZ = 3;

    // state
    engine::Weak<engine::ConfigurableJoint> joint; // on MoveTarget, taken when the scene starts
    bool grabbed = false;
    float TouchTime = 0;
    engine::Vector2 TouchBegin;
    engine::Weak<engine::GameObject> RayObj;       // the limb held
    engine::Weak<engine::RagDoll> MJoin;           // the held limb's rag doll
    engine::Weak<engine::RagDollBehaviour> otherPuppet;
    float screenSpace = 0;                         // the limb's depth from the camera at the grab
    engine::Vector3 offset;                        // limb minus the pointer's world point at the grab
    float startZ = 0, startY = 0, addY = 0;        // lifting high: where it went above, and how much more

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // True (and the limb grabbed) when the pointer is on one of the four limbs that may be dragged now.
    bool BeginDrag();
    void GetUp();
    // `pos` with X and Z held inside the limits.
    engine::Vector3 GetLimitPos(engine::Vector3 pos) const;

private:
    void Hold();
    void Release();
    bool _pressed = false;    // a press began outside a drag
    bool _high = false;       // the handle went above the lifting height during this drag
};
