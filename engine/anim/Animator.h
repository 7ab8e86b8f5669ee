#pragma once
// The animator: a component that plays an AnimatorController on its object.
// Game code drives it by named parameters and reads which state plays:
//
//   animator.SetTrigger("EnterTouch");
//   if (animator.GetCurrentAnimatorStateInfo().IsTag("Idle")) ...
//
// Each frame, in its Update, the animator moves the current state's normalized
// time on (time / length x speed; it grows past 1: its whole part counts the
// cycles of a looping state, a state that does not loop holds its last pose),
// calls the state's events that were passed, ends a finished blend, takes at
// most one transition, and poses the parts its states' motions move (a blend
// mixes the two states' motions by the blend's progress). Parameters set during
// a frame are seen at its next step; a trigger stays set until a transition
// uses it (or ResetTrigger). Components that read the pose (look-at, mouth
// shapes) do it in LateUpdate.
//
// Events call the named operation (Component::Bind) on every component of the
// animator's object, with the event's argument, through GameObject::SendMessage.
//
// An int event (StateRef::Event with a number) hands its number as the text
// of the argument.
//
// Float curves (AnimationClip::Float) drive the float parameter of their name at
// every step, before the pose: the playing state's curve at its normalized time;
// during a blend the two states' values mixed by the blend's progress (a state
// without that curve counts with the parameter's default). A parameter that no
// playing state drives keeps what was set. Driven values are seen in the same
// step (the IK pass reads them); a SetFloat on a driven parameter lasts until the
// next step.
//
// Switched off (SetEnabled(false), or its object switched off) the animator
// holds its state and pose; switched on again it goes on from there. Rebind()
// goes back to the default state and parameters and the rest pose.
//
// One step, in order: time moves on and events fire, a blend ends, a
// transition is taken, state behaviours are called (StateMachineBehaviour.h),
// the pose is written, a target match moves the object, then the IK pass.
//
// IK pass (with `ikPass` on): after the pose, every component of the object
// that is an AnimatorIKHandler gets OnAnimatorIK. There it reads the animated
// goals and the body, and sets goals with weights (weights start at 0 in every
// pass, so a goal left alone leaves the pose as it is). Then the body part is
// moved to the body position and each limb with a weight is bent by a
// two-bone solve: the upper and middle parts turn in the limb's bending plane
// so the end reaches the goal position (as near as the limb's length allows),
// blended by the position weight; the end turns to the goal rotation by the
// rotation weight. The limbs are content: three parts by path for each goal.
//
// Target match: MatchTarget moves (and turns) the animator's object while the
// current state's normalized time runs from `start` to `target`, so that the
// chosen part reaches the match position on the axes the mask weights (and
// the rotation by its weight) exactly at `target`; the offset left is spread
// over the time left. It ends at `target`, on a change of state, or on
// InterruptMatchTarget. The object itself should not be moved by a motion.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PosedParts.h"
#include "engine/core/Object.h"

namespace engine {

// The four goals of the IK pass.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
// The parts a target match can bring to its place.
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

// A limb bent by the IK pass: its three parts by path below the animator's object.
struct IKLimb {
    std::string upper;   // shoulder or hip
    std::string middle;  // elbow or knee
    std::string end;     // hand or foot
};

// Which axes a target match moves: position weight per axis, and the rotation's weight.
struct MatchTargetWeightMask {
    Vector3 positionXYZWeight{1, 1, 1};
    float rotationWeight = 1;
};

// A component that sets IK goals during the animator's IK pass.
class AnimatorIKHandler {
public:
    virtual ~AnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// What the animator knows about one playing state (views into the controller).
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;  // whole part: cycles done
    float length = 0;          // seconds of one cycle
    float speed = 1;
    bool loop = false;
    bool valid = false;        // false: no such state (no controller, or no next state)
    bool IsName(std::string_view n) const { return valid && name == n; }
    bool IsTag(std::string_view t) const { return valid && tag == t; }
};

// Switched off (SetEnabled(false)) it holds its parts where they are and keeps its state and
// parameters; switched on again it goes on from there. On a UI widget it slides the widget in
// its canvas (see PosedParts.h).
class Animator : public Component {
    ENGINE_TYPE(Animator)
public:
    // content
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;  // multiplies every state's speed
    bool ikPass = false;  // calls OnAnimatorIK after each pose
    IKLimb limbs[4];      // by AvatarIKGoal: the chains the IK pass bends
    std::string body;     // path of the body part (hips) that bodyPosition moves; "": none (reads the object, moves nothing)

    // Parameters; an unknown name, or one of another kind, is a warning and does nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // A trigger that is set and not used up yet.
    bool IsTriggerSet(std::string_view name) const;

    // The playing state, and the state a running blend leads to.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Jumps to the state at once, at `normalizedTime`; ends a running blend.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Blends to the state over `seconds`, starting it at `normalizedTime`.
    void CrossFade(std::string_view stateName, float seconds, int layer = 0, float normalizedTime = 0);
    // Default state, default parameters, parts back at rest.
    void Rebind();
    // Moves the state machine on by `seconds` (Update does it with the frame time).
    void Step(float seconds);

    // IK goals, for OnAnimatorIK: world position and rotation, and their weights (0 to 1).
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    // A goal as set, or the animated end of its limb before it is set.
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    // The body part's world position and rotation: animated, or as set in the IK pass.
    Vector3 bodyPosition() const { return _body.position; }
    void SetBodyPosition(Vector3 p) { _body.position = p; _body.moved = true; }
    Quaternion bodyRotation() const { return _body.rotation; }
    void SetBodyRotation(Quaternion q) { _body.rotation = q; _body.moved = true; }

    // Brings `target` to the match position between two normalized times of the current state (see the top).
    void MatchTarget(Vector3 matchPosition, Quaternion matchRotation, AvatarTarget target,
                     MatchTargetWeightMask mask, float startNormalizedTime, float targetNormalizedTime = 1);
    bool isMatchingTarget() const { return _match.active; }
    // Ends a match; with `completeMatch` the object first jumps to where the match would end.
    void InterruptMatchTarget(bool completeMatch = true);

    void Awake() override;
    void Update() override;
    void Publish(Fields& f) const override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0;        // normalized
        bool fresh = true;     // entered and not stepped yet: events at its start time are due
    };
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0, rotationWeight = 0;
        int upper = -1, middle = -1, end = -1;  // part indexes; -1: no limb
    };
    struct Body {
        Vector3 position;
        Quaternion rotation;
        bool moved = false;
        int part = -1;
    };
    struct Match {
        bool active = false;
        Vector3 position;
        Quaternion rotation;
        AvatarTarget target = AvatarTarget::Root;
        MatchTargetWeightMask mask;
        float start = 0, end = 1, last = 0;
        int state = -1;
    };
    // A behaviour call waiting for its turn in the step.
    struct Call {
        enum Kind { Enter, Exit, GroupEnter, GroupExit } kind;
        Playing playing;
    };

    void Bind();
    bool Ready() const { return controller && _bound == controller.get(); }
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    // The state's index, binding first when needed; -1 (and a warning) when absent.
    int StateOrWarn(std::string_view stateName);
    AnimatorStateInfo Info(const Playing& p) const;
    bool Holds(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorTransition& t, float before, float after) const;
    void Take(const AnimatorTransition& t);
    void Enter(int state, float normalizedTime, float blendSeconds);
    void Advance(Playing& p, float seconds);
    // False when an event changed the playing state or destroyed the object.
    bool FireEvents(const Playing& p, float before, float after);
    void Pose();
    // Sets the float parameters the playing states' float curves drive.
    void DriveFloats();
    // Queues the exit of `from` (towards `to`) and the enter of `to` with their groups' calls.
    void QueueExit(const Playing& from, int to);
    void QueueEnter(const Playing& to, int from);
    // Delivers the queued behaviour calls, then the update calls; false when the object went.
    bool DeliverCalls();
    void ForEachBehaviour(int state, bool groupOnly, const std::function<void(StateMachineBehaviour&)>& fn);
    Transform* PartOf(AvatarTarget target);
    void StepMatch();
    void RunIK();
    void SolveLimb(const Goal& g);

    // state
    const AnimatorController* _bound = nullptr;
    std::vector<Value> _values;
    Playing _current, _next;
    bool _inTransition = false;
    float _blendElapsed = 0, _blendDuration = 0;
    unsigned _generation = 0;  // grows at every change of state
    PosedParts _parts;
    std::vector<std::vector<int>> _partOf;  // [state][curve] -> part index, -1 when not found
    std::vector<std::vector<int>> _floatOf; // [state][float curve] -> parameter index, -1 when not found
    Goal _goals[4];
    Body _body;
    Match _match;
    std::vector<Call> _calls, _calling;
    bool _delivering = false;
};

}  // namespace engine
