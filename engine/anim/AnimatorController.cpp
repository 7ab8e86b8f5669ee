/*
 * Fills a controller's parameters, states, transitions and groups through chained builder calls.
 * Links between them are indexes into vectors, so a builder handle stays valid while the vectors
 * grow, provided nothing is removed or reordered. Names are resolved to indexes at the moment of
 * the call: a parameter has to be declared before a condition names it, while a state named by a
 * transition is added on demand. Lookups are linear searches that return the first match.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Shared by the four declaring methods, which pass 0 or false for the defaults their type does not
// use. A repeated name changes nothing, even when the second declaration has another type or
// default.
AnimatorController& AddParameter(AnimatorController& c, std::string name, AnimatorParameterType type, float f, int i,
                                 bool b) {
    if (c.FindParameter(name) >= 0) return c;
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    p.defaultFloat = f;
    p.defaultInt = i;
    p.defaultBool = b;
    c.parameters.push_back(std::move(p));
    return c;
}
}  // namespace

AnimatorController::TransitionRef& AnimatorController::TransitionRef::Add(AnimatorCondition::Mode mode,
                                                                          std::string_view parameter,
                                                                          float threshold) {
    int index = controller->FindParameter(parameter);
    if (index < 0) Log::Warning("AnimatorController: parameter '" + std::string(parameter) + "' does not exist");
    // The condition is added even when the name was not found, and then carries parameter index
    // -1.
    transition().conditions.push_back({mode, index, threshold});
    return *this;
}

AnimatorController& AnimatorController::Trigger(std::string name) {
    return AddParameter(*this, std::move(name), AnimatorParameterType::Trigger, 0, 0, false);
}
AnimatorController& AnimatorController::Bool(std::string name, bool value) {
    return AddParameter(*this, std::move(name), AnimatorParameterType::Bool, 0, 0, value);
}
AnimatorController& AnimatorController::Int(std::string name, int value) {
    return AddParameter(*this, std::move(name), AnimatorParameterType::Int, 0, value, false);
}
AnimatorController& AnimatorController::Float(std::string name, float value) {
    return AddParameter(*this, std::move(name), AnimatorParameterType::Float, value, 0, false);
}

AnimatorController::StateRef AnimatorController::State(std::string name, std::string tag, float length) {
    int index = FindState(name);
    // For a known name the tag and length passed in are ignored; change them through the returned
    // handle.
    if (index >= 0) return {this, index};
    AnimatorState s;
    s.name = std::move(name);
    s.tag = std::move(tag);
    s.length = length;
    states.push_back(std::move(s));
    return {this, int(states.size()) - 1};
}

AnimatorController::TransitionRef AnimatorController::Transition(const std::string& from, const std::string& to) {
    // `from` is resolved first, so on an empty controller it becomes state 0, which is the initial
    // default state.
    int f = State(from).index;
    int t = State(to).index;
    AnimatorTransition tr;
    tr.from = f;
    tr.to = t;
    transitions.push_back(std::move(tr));
    return {this, int(transitions.size()) - 1};
}

AnimatorController::TransitionRef AnimatorController::AnyState(const std::string& to) {
    AnimatorTransition tr;
    // -1 marks a transition that belongs to no single source state.
    tr.from = -1;
    tr.to = State(to).index;
    transitions.push_back(std::move(tr));
    return {this, int(transitions.size()) - 1};
}

void AnimatorController::SetDefaultState(const std::string& name) { defaultState = State(name).index; }

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

AnimatorController::StateRef& AnimatorController::StateRef::Event(float time, std::string function,
                                                                 std::string argument) {
    auto& ev = state().events;
    // upper_bound finds the place after events of equal time, so those keep the order they were
    // added in. With events at 0.2, 0.5 and 0.8, a new one at 0.5 goes in at index 2.
    auto at = std::upper_bound(ev.begin(), ev.end(), time,
                               [](float t, const AnimatorEvent& e) { return t < e.time; });
    ev.insert(at, {time, std::move(function), std::move(argument), 0});
    return *this;
}

AnimatorController::StateRef& AnimatorController::StateRef::Event(float time, std::string function, int value) {
    Event(time, std::move(function), std::to_string(value));
    // The call above inserted in time order, so the new event need not be the last one; it is
    // found again by its time and text to receive the number.
    for (AnimatorEvent& e : state().events)
        if (e.time == time && e.argument == std::to_string(value)) e.intParameter = value;
    return *this;
}

AnimatorController& AnimatorController::GroupBehaviour(const std::string& group,
                                                       std::shared_ptr<StateMachineBehaviour> b) {
    for (AnimatorStateGroup& g : groups)
        if (g.name == group) {
            g.behaviours.push_back(std::move(b));
            return *this;
        }
    // A group entry comes into being with its first behaviour. Growing the vector can move the
    // entries, so pointers from FindGroup do not outlast this call.
    groups.push_back({group, {std::move(b)}});
    return *this;
}

const AnimatorStateGroup* AnimatorController::FindGroup(std::string_view name) const {
    // A state without a group has an empty group name, which must not match an entry.
    if (name.empty()) return nullptr;
    for (const AnimatorStateGroup& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace engine
