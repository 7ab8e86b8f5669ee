#pragma once
// What an animator plays: named parameters, states and the transitions between
// them. A controller is written in C++ content with a small builder and shared
// by every animator that plays it:
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->Trigger("EnterTouch").Int("TouchType");
//   c->State("idle", "Idle", 2.0f).Loop();                  // the first state is the default
//   c->State("touchBelly", "PartsAni", 1.0f).Event(0.5f, "Giggle");
//   c->AnyState("touchBelly").When("EnterTouch").Equals("TouchType", 2).Duration(0.1f);
//   c->Transition("touchBelly", "idle").ExitTime(1.0f).Duration(0.2f);
//
// Conditions: a trigger or a bool is true (When), a bool is false (WhenNot), an
// integer equals or differs from a value, an integer or float is greater or less
// than a value. All conditions of a transition must hold; the triggers that a
// taken transition tests are used up. A transition with an exit time is taken
// only once the state's normalized time has reached it (for a looping state with
// an exit time below 1: each time a cycle passes that fraction). Transitions
// from any state are checked before the current state's own, each in the order
// written; at most one is taken per animator step, and none while a transition
// runs. Durations are seconds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    Mode mode = Mode::If;
    int parameter = -1;   // index into the controller's parameters
    float threshold = 0;
};

// A named operation that the state calls on its object's components at a normalized time.
struct AnimatorEvent {
    float time = 0;          // normalized time within one cycle, 0 to 1
    std::string function;    // operation name (Component::Bind)
    std::string argument;    // handed to the operation; an int event's number as text
    int intParameter = 0;    // the number of an int event
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1;        // seconds of one cycle at speed 1
    bool loop = false;
    float speed = 1;
    AnimationClip motion;
    std::vector<AnimatorEvent> events;
    std::string group;       // states sharing a group name share its behaviours
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

// Behaviours of a group of states.
struct AnimatorStateGroup {
    std::string name;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorTransition {
    int from = -1;           // state index; -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;      // normalized time of the source state
    float duration = 0;      // seconds of the blend
    float offset = 0;        // normalized time the target starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController {
public:
    // Builder handle for one state.
    struct StateRef {
        AnimatorController* controller;
        int index;
        AnimatorState& state() const { return controller->states[size_t(index)]; }
        StateRef& Tag(std::string tag) { state().tag = std::move(tag); return *this; }
        StateRef& Length(float seconds) { state().length = seconds; return *this; }
        StateRef& Loop(bool on = true) { state().loop = on; return *this; }
        StateRef& Speed(float speed) { state().speed = speed; return *this; }
        StateRef& Motion(AnimationClip clip) { state().motion = std::move(clip); return *this; }
        // Calls `function` at normalized time `time` of each cycle (events are kept in time order).
        StateRef& Event(float time, std::string function, std::string argument = "");
        // An int event: the operation gets `value` (as its argument's text).
        StateRef& Event(float time, std::string function, int value);
        // Puts the state in a group (see StateMachineBehaviour.h).
        StateRef& Group(std::string name) { state().group = std::move(name); return *this; }
        StateRef& Behaviour(std::shared_ptr<StateMachineBehaviour> b) {
            state().behaviours.push_back(std::move(b));
            return *this;
        }
    };
    // Builder handle for one transition.
    struct TransitionRef {
        AnimatorController* controller;
        int index;
        AnimatorTransition& transition() const { return controller->transitions[size_t(index)]; }
        TransitionRef& When(std::string_view triggerOrBool) { return Add(AnimatorCondition::Mode::If, triggerOrBool, 0); }
        TransitionRef& WhenNot(std::string_view boolean) { return Add(AnimatorCondition::Mode::IfNot, boolean, 0); }
        TransitionRef& Equals(std::string_view integer, int v) { return Add(AnimatorCondition::Mode::Equals, integer, float(v)); }
        TransitionRef& NotEqual(std::string_view integer, int v) { return Add(AnimatorCondition::Mode::NotEqual, integer, float(v)); }
        TransitionRef& Greater(std::string_view number, float v) { return Add(AnimatorCondition::Mode::Greater, number, v); }
        TransitionRef& Less(std::string_view number, float v) { return Add(AnimatorCondition::Mode::Less, number, v); }
        TransitionRef& ExitTime(float normalized) {
            transition().hasExitTime = true;
            transition().exitTime = normalized;
            return *this;
        }
        TransitionRef& Duration(float seconds) { transition().duration = seconds; return *this; }
        TransitionRef& Offset(float normalized) { transition().offset = normalized; return *this; }
        TransitionRef& ToSelf(bool on = true) { transition().canTransitionToSelf = on; return *this; }

    private:
        TransitionRef& Add(AnimatorCondition::Mode mode, std::string_view parameter, float threshold);
    };

    // Parameters (a name already declared keeps its first declaration).
    AnimatorController& Trigger(std::string name);
    AnimatorController& Bool(std::string name, bool value = false);
    AnimatorController& Int(std::string name, int value = 0);
    AnimatorController& Float(std::string name, float value = 0);

    // Adds a state, or returns the one of that name; the first state added is the default.
    StateRef State(std::string name, std::string tag = "", float length = 1);
    // A transition from the state `from` to `to` (states are added when absent).
    TransitionRef Transition(const std::string& from, const std::string& to);
    // A transition from any state to `to`.
    TransitionRef AnyState(const std::string& to);
    void SetDefaultState(const std::string& name);
    // A behaviour for every state of the group `group`.
    AnimatorController& GroupBehaviour(const std::string& group, std::shared_ptr<StateMachineBehaviour> b);
    // The group's behaviours; nullptr when it has none.
    const AnimatorStateGroup* FindGroup(std::string_view name) const;

    // Index of the named state or parameter; -1 when absent.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorStateGroup> groups;
    int defaultState = 0;
};

}  // namespace engine
