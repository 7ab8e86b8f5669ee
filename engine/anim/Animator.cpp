#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const char* TypeWord(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger: return "Trigger";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Float: return "Float";
    }
    return "?";
}
}  // namespace

void Animator::Awake() {
    if (controller) Bind();
}

void Animator::Update() { Step(Time::deltaTime()); }

void Animator::Bind() {
    _bound = controller.get();
    ++_generation;
    _values.assign(controller->parameters.size(), {});
    for (size_t i = 0; i < _values.size(); ++i) {
        const AnimatorParameter& p = controller->parameters[i];
        _values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    _inTransition = false;
    _blendElapsed = _blendDuration = 0;
    int start = controller->states.empty() ? -1 : std::clamp(controller->defaultState, 0, int(controller->states.size()) - 1);
    _current = {start, 0, true};
    _next = {};

    // Every part a motion moves, found once, with its rest pose taken now.
    _parts.clear();
    _partOf.assign(controller->states.size(), {});
    for (size_t s = 0; s < controller->states.size(); ++s) {
        const AnimatorState& st = controller->states[s];
        for (const CurveBinding& b : st.motion.curves) {
            Transform* t = b.path.empty() ? &transform() : transform().Find(b.path);
            int index = -1;
            if (!t) {
                Log::Warning("Animator: no part '" + b.path + "' on " + gameObject().name + " for state '" + st.name + "'");
            } else {
                for (size_t k = 0; k < _parts.size(); ++k)
                    if (_parts[k].transform == t) index = int(k);
                if (index < 0) {
                    Part part;
                    part.object = &t->gameObject();
                    part.transform = t;
                    part.restPosition = t->localPosition;
                    part.restRotation = t->localRotation;
                    part.restScale = t->localScale;
                    _parts.push_back(part);
                    index = int(_parts.size()) - 1;
                }
            }
            _partOf[s].push_back(index);
        }
    }
}

void Animator::Rebind() {
    for (Part& p : _parts) {
        if (!p.object) continue;
        p.transform->localPosition = p.restPosition;
        p.transform->localRotation = p.restRotation;
        p.transform->localScale = p.restScale;
    }
    if (controller) Bind();
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    if (!Ready()) return -1;
    int index = controller->FindParameter(name);
    if (index < 0) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' does not exist");
        return -1;
    }
    if (controller->parameters[size_t(index)].type != type) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' is not a " + TypeWord(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) _values[size_t(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) _values[size_t(i)].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, AnimatorParameterType::Bool);
    if (i >= 0) _values[size_t(i)].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = Parameter(name, AnimatorParameterType::Int);
    if (i >= 0) _values[size_t(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, AnimatorParameterType::Float);
    if (i >= 0) _values[size_t(i)].f = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[size_t(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? _values[size_t(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[size_t(i)].f : 0.f;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && _values[size_t(i)].b;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (!Ready() || p.state < 0) return info;
    const AnimatorState& st = controller->states[size_t(p.state)];
    info.name = st.name;
    info.tag = st.tag;
    info.normalizedTime = p.time;
    info.length = st.length;
    info.speed = st.speed;
    info.loop = st.loop;
    info.valid = true;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return Info(_current); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
    return _inTransition ? Info(_next) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int) const { return _inTransition; }

void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    ++_generation;
    if (blendSeconds <= 0) {
        _current = {state, normalizedTime, true};
        _inTransition = false;
        return;
    }
    _next = {state, normalizedTime, true};
    _inTransition = true;
    _blendElapsed = 0;
    _blendDuration = blendSeconds;
}

int Animator::StateOrWarn(std::string_view stateName) {
    if (!Ready() && controller) Bind();
    int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) Log::Warning("Animator: state '" + std::string(stateName) + "' could not be found");
    return index;
}

void Animator::Play(std::string_view stateName, int, float normalizedTime) {
    int index = StateOrWarn(stateName);
    if (index >= 0) Enter(index, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int, float normalizedTime) {
    int index = StateOrWarn(stateName);
    if (index >= 0) Enter(index, normalizedTime, std::max(seconds, 0.f));
}

bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameter < 0) return false;
        const Value& v = _values[size_t(c.parameter)];
        bool isFloat = controller->parameters[size_t(c.parameter)].type == AnimatorParameterType::Float;
        float number = isFloat ? v.f : float(v.i);
        switch (c.mode) {
            case AnimatorCondition::Mode::If: if (!v.b) return false; break;
            case AnimatorCondition::Mode::IfNot: if (v.b) return false; break;
            case AnimatorCondition::Mode::Equals: if (v.i != int(c.threshold)) return false; break;
            case AnimatorCondition::Mode::NotEqual: if (v.i == int(c.threshold)) return false; break;
            case AnimatorCondition::Mode::Greater: if (!(number > c.threshold)) return false; break;
            case AnimatorCondition::Mode::Less: if (!(number < c.threshold)) return false; break;
        }
    }
    return true;
}

bool Animator::ExitReached(const AnimatorTransition& t, float before, float after) const {
    if (!t.hasExitTime) return true;
    const AnimatorState& st = controller->states[size_t(_current.state)];
    if (st.loop && t.exitTime < 1) {
        // Passed exitTime + k for some whole k during this step.
        float k = std::floor(after - t.exitTime);
        return k >= 0 && t.exitTime + k > before;
    }
    return after >= t.exitTime;
}

void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.parameter >= 0 && controller->parameters[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            _values[size_t(c.parameter)].b = false;
    Enter(t.to, t.offset, t.duration);
}

void Animator::Advance(Playing& p, float seconds) {
    const AnimatorState& st = controller->states[size_t(p.state)];
    float length = st.length > 1e-4f ? st.length : 1e-4f;
    p.time += seconds * st.speed / length;
}

bool Animator::FireEvents(const Playing& p, float before, float after) {
    const AnimatorState& st = controller->states[size_t(p.state)];
    if (st.events.empty() || after < before) return true;
    unsigned generation = _generation;
    // Cycle by cycle (a looping state may pass several in one step), each in time order.
    double firstCycle = st.loop ? std::floor(before) : 0, lastCycle = st.loop ? std::floor(after) : 0;
    lastCycle = std::min(lastCycle, firstCycle + 4);
    for (double k = firstCycle; k <= lastCycle; ++k)
        for (const AnimatorEvent& e : st.events) {
            double at = e.time + k;
            bool due = (p.fresh ? at >= before : at > before) && at <= after;
            if (!due) continue;
            gameObject().SendMessage(e.function, e.argument);
            if (!alive() || _generation != generation) return false;
        }
    return true;
}

void Animator::Step(float seconds) {
    if (!controller) return;
    if (!Ready()) Bind();
    if (_current.state < 0) return;
    float dt = seconds * speed;

    float before = _current.time;
    Advance(_current, dt);
    if (!FireEvents(_current, before, _current.time)) return;
    _current.fresh = false;
    float curBefore = before, curAfter = _current.time;

    if (_inTransition) {
        float nb = _next.time;
        Advance(_next, dt);
        if (!FireEvents(_next, nb, _next.time)) return;
        _next.fresh = false;
        _blendElapsed += dt;
        if (_blendElapsed >= _blendDuration) {
            _current = _next;
            _inTransition = false;
            ++_generation;
            curBefore = nb;
            curAfter = _current.time;
        }
    }

    if (!_inTransition) {
        const AnimatorTransition* chosen = nullptr;
        for (const AnimatorTransition& t : controller->transitions) {
            if (t.from != -1) continue;
            if (t.to == _current.state && !t.canTransitionToSelf) continue;
            if (Holds(t)) {
                chosen = &t;
                break;
            }
        }
        if (!chosen)
            for (const AnimatorTransition& t : controller->transitions) {
                if (t.from != _current.state) continue;
                if (ExitReached(t, curBefore, curAfter) && Holds(t)) {
                    chosen = &t;
                    break;
                }
            }
        if (chosen) Take(*chosen);
    }
    Pose();
}

void Animator::Pose() {
    if (_parts.empty()) return;
    for (Part& p : _parts) std::fill(std::begin(p.channel), std::end(p.channel), 0.f);
    float w = _inTransition && _blendDuration > 0 ? std::clamp(_blendElapsed / _blendDuration, 0.f, 1.f) : 0.f;
    auto apply = [&](const Playing& playing, float weight) {
        if (playing.state < 0 || weight <= 0) return;
        const AnimatorState& st = controller->states[size_t(playing.state)];
        float t = st.loop ? playing.time - std::floor(playing.time) : std::clamp(playing.time, 0.f, 1.f);
        const std::vector<int>& parts = _partOf[size_t(playing.state)];
        for (size_t i = 0; i < st.motion.curves.size(); ++i) {
            if (parts[i] < 0) continue;
            const CurveBinding& b = st.motion.curves[i];
            _parts[size_t(parts[i])].channel[int(b.property)] += weight * (b.curve.Evaluate(t) - RestValue(b.property));
        }
    };
    apply(_current, 1 - w);
    if (_inTransition) apply(_next, w);
    for (Part& p : _parts) {
        if (!p.object) continue;
        const float* c = p.channel;
        p.transform->localPosition = p.restPosition + Vector3{c[0], c[1], c[2]};
        p.transform->localRotation = p.restRotation * Quaternion::Euler(c[3], c[4], c[5]);
        p.transform->localScale = Vector3::Scale(p.restScale, {1 + c[6], 1 + c[7], 1 + c[8]});
    }
}

void Animator::Publish(Fields& f) const {
    AnimatorStateInfo cur = GetCurrentAnimatorStateInfo();
    f.Add("state", cur.name);
    f.Add("tag", cur.tag);
    f.Add("normalizedTime", cur.normalizedTime);
    f.Add("inTransition", _inTransition);
    f.Add("next", GetNextAnimatorStateInfo().name);
    if (!Ready()) return;
    for (size_t i = 0; i < _values.size(); ++i) {
        const AnimatorParameter& p = controller->parameters[i];
        switch (p.type) {
            case AnimatorParameterType::Trigger:
            case AnimatorParameterType::Bool: f.Add(p.name, _values[i].b); break;
            case AnimatorParameterType::Int: f.Add(p.name, _values[i].i); break;
            case AnimatorParameterType::Float: f.Add(p.name, _values[i].f); break;
        }
    }
}

}  // namespace engine
