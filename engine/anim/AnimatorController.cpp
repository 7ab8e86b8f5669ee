#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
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
    if (index >= 0) return {this, index};
    AnimatorState s;
    s.name = std::move(name);
    s.tag = std::move(tag);
    s.length = length;
    states.push_back(std::move(s));
    return {this, int(states.size()) - 1};
}

AnimatorController::TransitionRef AnimatorController::Transition(const std::string& from, const std::string& to) {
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
    auto at = std::upper_bound(ev.begin(), ev.end(), time,
                               [](float t, const AnimatorEvent& e) { return t < e.time; });
    ev.insert(at, {time, std::move(function), std::move(argument)});
    return *this;
}

}  // namespace engine
