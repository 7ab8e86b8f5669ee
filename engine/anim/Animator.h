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
// Switched off (SetEnabled(false), or its object switched off) the animator
// holds its state and pose; switched on again it goes on from there. Rebind()
// goes back to the default state and parameters and the rest pose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"

namespace engine {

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

class Animator : public Component {
    ENGINE_TYPE(Animator)
public:
    // content
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;  // multiplies every state's speed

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
    // One part that some motion moves, with its rest pose and this frame's offsets.
    struct Part {
        Weak<GameObject> object;          // the part may be destroyed before the animator
        Transform* transform = nullptr;
        Vector3 restPosition, restScale;
        Quaternion restRotation;
        float channel[9] = {};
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

    // state
    const AnimatorController* _bound = nullptr;
    std::vector<Value> _values;
    Playing _current, _next;
    bool _inTransition = false;
    float _blendElapsed = 0, _blendDuration = 0;
    unsigned _generation = 0;  // grows at every change of state
    std::vector<Part> _parts;
    std::vector<std::vector<int>> _partOf;  // [state][curve] -> part index, -1 when not found
};

}  // namespace engine
