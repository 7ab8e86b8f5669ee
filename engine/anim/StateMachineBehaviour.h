#pragma once
// Calls on entering and leaving animator states, attached to a state of a
// controller or to a group of states (all states that share a group name):
//
//   struct Pick : engine::StateMachineBehaviour {
//       void OnStateMachineEnter(engine::Animator& a, std::string_view) override { a.SetInteger("Kind", Draw()); }
//   };
//   controller->State("walk").Group("Prologue").Behaviour(std::make_shared<Pick>());
//   controller->GroupBehaviour("Prologue", std::make_shared<Pick>());
//
// Order: on an instant change, the old state's exit, then the new state's
// enter; on a blend, the new state's enter when the blend starts and the old
// state's exit when it ends. A group's enter comes before the enter of its
// first state when the animator comes from outside the group; its exit after
// the exit of its last state when it goes outside. A group's behaviours also
// get the enter, update and exit calls of each of its states (after the
// state's own). The default state is entered at the animator's first step.
// The calls are made during the animator's step, before the pose; a state
// change a call asks for is delivered in the same step (a few rounds at most).
// Behaviours are shared by every animator that plays the controller: keep
// per-character state on the animator's object, not in the behaviour.
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    // Every animator step while the state plays (and while it blends in).
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateMachineEnter(Animator&, std::string_view /*group*/) {}
    virtual void OnStateMachineExit(Animator&, std::string_view /*group*/) {}
};

}  // namespace engine
