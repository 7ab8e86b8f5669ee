/*
 * Turns a press on one of the panda's limbs into a pull on its rag doll. Update waits until a
 * press has lasted and moved enough, then tries BeginDrag each frame until it succeeds or the
 * button goes up. From then on Hold moves the handle, whose joint pulls the limb, until Release
 * lets go, and GetUp follows a second later. `grabbed` decides which half of Update runs, and
 * MJoin stays set after the release because GetUp still needs it.
 */
#include "character/DragPlayer.h"

#include <algorithm>

#include "character/PandaControl.h"
#include "character/PlayerAniController.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagDoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
constexpr float kLiftHeight = 2.5f;   // above this, lifting the limb further pushes it back instead
constexpr float kLowHeight = 0.8f;    // below this, pulling down keeps the limb off the ground
constexpr float kFloor = 0.5f;        // the lowest a held limb goes

// The result is an index into LimbNames, which BeginDrag compares with the guide's step; -1 means
// the name is none of the four.
int LimbNumber(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == DragPlayer::LimbNames[i]) return i;
    return -1;
}

// Goes the share `t` of the way, clamped so that a long frame can't overshoot. With 2 * dt and
// frames of 0.02 s the handle closes 4% of the gap each time, so it trails the finger.
Vector3 Towards(Vector3 from, Vector3 to, float t) { return Vector3::Lerp(from, to, std::clamp(t, 0.f, 1.f)); }
}  // namespace

void DragPlayer::Awake() {
    if (!guideControl) guideControl = GetComponent<PandaControl>();
    if (!PlayerAni) PlayerAni = GetComponent<PlayerAniController>();
}

void DragPlayer::Start() {
    if (engine::GameObject* handle = MoveTarget.get()) joint = handle->GetComponent<engine::ConfigurableJoint>();
    // Release invokes the method by this name, so the two strings must agree.
    Bind("GetUp", &DragPlayer::GetUp);
}

Vector3 DragPlayer::GetLimitPos(Vector3 pos) const {
    return {std::clamp(pos.x, MinX, MaxX), pos.y, std::clamp(pos.z, MinZ, MaxZ)};
}

void DragPlayer::Update() {
    PandaControl* guide = guideControl.get();
    // While this flag is set Update does nothing at all, not even for a drag already under way.
    if (guide && guide->MoveToStand) return;
    engine::Vector2 pointer = engine::Input::mousePosition();
    if (!grabbed) {
        if (engine::Input::GetMouseButtonDown(0)) {
            TouchBegin = pointer;
            TouchTime = 0;
            _pressed = true;
        }
        if (engine::Input::GetMouseButtonUp(0)) {
            grabbed = false;
            _pressed = false;
        }
        if (_pressed && engine::Input::GetMouseButton(0)) {
            TouchTime += engine::Time::deltaTime();
            // On a screen 1920 wide the pointer has to be more than 20 pixels from where the press
            // began.
            if (TouchTime >= MaxTouchTime &&
                engine::Vector2::Distance(pointer, TouchBegin) > float(engine::Screen::width()) / 96)
                BeginDrag();
        }
        return;
    }
    if (engine::Input::GetMouseButton(0)) Hold();
    else Release();
}

bool DragPlayer::BeginDrag() {
    // All the checks come before the first change, so a false return leaves joint, rag doll and
    // guide as they were.
    engine::Camera* camera = engine::Camera::main();
    engine::ConfigurableJoint* j = joint.get();
    engine::GameObject* handle = MoveTarget.get();
    if (!camera || !j || !handle) return false;
    engine::Vector2 pointer = engine::Input::mousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kRayLength, engine::LayerMask::GetMask("Puppet")))
        return false;
    int limb = LimbNumber(hit.name());
    if (limb < 0) return false;
    engine::Rigidbody* body = hit.collider->attachedRigidbody();
    engine::RagDoll* doll = hit.collider->gameObject().GetComponentInParent<engine::RagDoll>();
    if (!body || !doll) return false;
    PandaControl* guide = guideControl.get();
    if (guide && guide->IsGuide) {
        if (!guide->CanDrag || limb != guide->GuideStep) return false;  // only the step's limb
        guide->StartDrag();
    }
    RayObj = &hit.collider->gameObject();
    MJoin = doll;
    Vector3 at = hit.collider->transform().position();
    // The handle goes onto the limb before the joint is connected; otherwise the joint would start
    // stretched and jerk the limb.
    handle->transform().SetPosition(at);
    auto behaviours = doll->gameObject().GetComponents<engine::RagDollBehaviour>();
    otherPuppet = behaviours.empty() ? nullptr : behaviours.front();
    for (engine::RagDollBehaviour* b : behaviours) {
        // Getting up stays blocked for the whole drag, until Release allows it again.
        b->SetState(engine::RagDollBehaviour::State::Unpinned);
        b->canGetUp = false;
    }
    j->anchor = {};
    j->Connect(body);
    doll->SetMappingWeight(1);
    doll->SetSolverIterations(kSolverHeld);
    grabbed = true;
    screenSpace = camera->WorldToScreenPoint(at).z;
    // Keeps the limb from jumping to the pointer: if it is 0.1 to the right of the pointer's point
    // at the grab, the target stays 0.1 to the right.
    offset = at - camera->ScreenToWorldPoint({pointer.x, pointer.y, screenSpace});
    startZ = startY = 0;
    _high = false;
    if (PlayerAniController* c = PlayerAni.get()) c->StartDrag();
    return true;
}

void DragPlayer::Hold() {
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* handle = MoveTarget.get();
    if (!camera || !handle) return;
    engine::Vector2 pointer = engine::Input::mousePosition();
    Vector3 p = camera->ScreenToWorldPoint({pointer.x, pointer.y, screenSpace}) + offset;
    engine::Transform& t = handle->transform();
    Vector3 at = t.position();
    float dt = engine::Time::deltaTime();
    if (at.y > kLiftHeight) {
        // Taken once per drag, as the mark from which further lifting is measured.
        if (!_high) {
            _high = true;
            startZ = at.z;
            startY = at.y;
        }
        addY = p.y - startY;
        // The height stays as it is and the lift goes into depth: a pointer 0.25 above startY aims
        // 1 unit further along Z, within the limits.
        Vector3 to = GetLimitPos({p.x, at.y, startZ + 4 * addY});
        t.SetPosition(Towards(at, to, dt));
    } else if (at.y < kLowHeight && p.y < at.y) {
        // From 0.5 up to 0.8 a finger pulling down leaves the handle where it is; below 0.5 the
        // handle is eased back up to the floor.
        if (at.y < kFloor) t.SetPosition(Towards(at, GetLimitPos({at.x, kFloor, at.z}), 2 * dt));
    } else {
        Vector3 to = GetLimitPos({p.x, p.y, at.z});
        t.SetPosition(Towards(at, {to.x, p.y, to.z}, 2 * dt));
    }
}

void DragPlayer::Release() {
    engine::RagDoll* doll = MJoin.get();
    if (doll) {
        // Only the solver iterations drop now. The mapping weight stays at 1 until GetUp sets it
        // to 0.
        doll->SetSolverIterations(kSolverFree);
        for (engine::RagDollBehaviour* b : doll->gameObject().GetComponents<engine::RagDollBehaviour>()) b->canGetUp = true;
    }
    if (engine::ConfigurableJoint* j = joint.get()) j->Disconnect();
    grabbed = false;
    _pressed = false;
    Invoke("GetUp", 1);
}

void DragPlayer::GetUp() {
    if (engine::RagDoll* doll = MJoin.get()) doll->SetMappingWeight(0);
    PandaControl* guide = guideControl.get();
    // The end is reported to one listener: the guide during the tutorial, otherwise the panda's
    // own controller.
    if (guide && guide->IsGuide) guide->EndDrag();
    else if (PlayerAniController* c = PlayerAni.get()) c->EndDrag();
}

void DragPlayer::Publish(engine::Fields& f) const {
    f.Add("grabbed", grabbed);
    f.Add("RayObj", RayObj.get() ? RayObj.get()->name : std::string());
}
