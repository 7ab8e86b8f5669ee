/*
 * Runs a state machine over the controller's states and turns it into a pose. A step advances time
 * and sends the events it passed, takes at most one transition, delivers the queued behaviour
 * calls, and then writes float parameters, pose, target match and IK, each building on the one
 * before. Bind resolves names and paths to indices first, so the stepping code works on indices
 * alone. State changes go through Enter, which queues behaviour calls instead of making them.
 * Scripts can change the state from inside a callback, so _generation counts binds and state
 * changes to let running code notice.
 */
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
    // Reached only by a value outside the enum; the switch covers the four named types.
    return "?";
}
}  // namespace

// Without a controller nothing is bound here; Step, Play, CrossFade and MatchTarget bind later,
// once one is set.
void Animator::Awake() {
    if (controller) Bind();
}

void Animator::Update() { Step(Time::deltaTime()); }

// Starts over for the current controller: parameters return to their defaults, a running blend,
// match and pending calls are dropped, and paths are looked up again. The pose the parts have at
// this moment becomes their rest pose.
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
    // -1 means there is no state to play. Otherwise an index out of range is pulled in: default
    // state 7 of 3 states starts state 2.
    int start = controller->states.empty() ? -1 : std::clamp(controller->defaultState, 0, int(controller->states.size()) - 1);
    // The `true` marks the state as fresh, so an event exactly at its start time still fires.
    _current = {start, 0, true};
    _next = {};

    // Every part a motion moves, found once, with its rest pose taken now.
    _parts.Clear();
    _partOf.assign(controller->states.size(), {});
    for (size_t s = 0; s < controller->states.size(); ++s) {
        const AnimatorState& st = controller->states[s];
        for (const CurveBinding& b : st.motion.curves) {
            int index = _parts.Bind(transform(), b.path);
            if (index < 0)
                Log::Warning("Animator: no part '" + b.path + "' on " + gameObject().name + " for state '" + st.name + "'");
            // A missing part is stored as -1 instead of being skipped, so that entry i keeps
            // belonging to curve i of the state. Pose passes over it.
            _partOf[s].push_back(index);
        }
    }
    // The float parameters the states' float curves drive.
    _floatOf.assign(controller->states.size(), {});
    for (size_t s = 0; s < controller->states.size(); ++s) {
        const AnimatorState& st = controller->states[s];
        for (const FloatCurveBinding& b : st.motion.floats) {
            int index = -1;
            // There is no early exit, so with two float parameters of the same name the later one
            // is driven.
            for (size_t i = 0; i < controller->parameters.size(); ++i)
                if (controller->parameters[i].name == b.parameter && controller->parameters[i].type == AnimatorParameterType::Float)
                    index = int(i);
            if (index < 0)
                Log::Warning("Animator: no float parameter '" + b.parameter + "' on " + gameObject().name + " for state '" +
                             st.name + "'");
            // As with the parts, -1 keeps this list in step with the state's float curves.
            _floatOf[s].push_back(index);
        }
    }
    // The parts the IK pass moves go back to their pose at every step too.
    _body = {};
    for (Goal& g : _goals) g = {};
    if (ikPass) {
        if (!body.empty()) _body.part = _parts.Bind(transform(), body);
        for (int k = 0; k < 4; ++k) {
            const IKLimb& limb = limbs[k];
            // A limb with all three paths empty is not in use and gives no warning.
            if (limb.upper.empty() && limb.middle.empty() && limb.end.empty()) continue;
            int u = _parts.Bind(transform(), limb.upper), m = _parts.Bind(transform(), limb.middle),
                e = _parts.Bind(transform(), limb.end);
            // A limb is taken whole or not at all: with one part missing, its goal stays as it was
            // reset above.
            if (u < 0 || m < 0 || e < 0) {
                Log::Warning("Animator: limb " + std::to_string(k) + " of " + gameObject().name + " is missing a part");
                continue;
            }
            _goals[k].upper = u;
            _goals[k].middle = m;
            _goals[k].end = e;
        }
    }
    _match = {};
    // Calls still waiting hold state indices of the previous binding, so they go before the start
    // state's entry is queued. Its -1 says that it comes from no state, which makes its group
    // count as entered too.
    _calls.clear();
    if (start >= 0) QueueEnter(_current, -1);
}

void Animator::Rebind() {
    // Must come before Bind, which would otherwise take the animated pose of this moment as the
    // new rest pose.
    _parts.RestoreRest();
    if (controller) Bind();
}

// Finds a parameter's index for the setters and getters. An unknown name or a wrong type is logged
// and gives -1; an animator that isn't ready gives -1 silently. Setters then do nothing, so a
// value set before binding is not kept.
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

// The trigger stays set until a transition that has it as a condition is taken, or until
// ResetTrigger. It shares the `b` field with bool parameters.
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
// The getters answer false or 0 when the lookup fails, the same as a parameter that really has
// that value.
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
    // Not wrapped for looping states: 2.3 means 30% into the third cycle.
    info.normalizedTime = p.time;
    info.length = st.length;
    info.speed = st.speed;
    info.loop = st.loop;
    info.valid = true;
    return info;
}

// The int argument is ignored, here and in the calls below that take one: there is a single state
// machine.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return Info(_current); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
    return _inTransition ? Info(_next) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int) const { return _inTransition; }

// Changes state, at once or with a blend. In a blend _current stays the state being left and _next
// the one coming in, until Step swaps them. Entering the state that already plays starts it again
// at `normalizedTime`.
void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    ++_generation;
    _match.active = false;  // a match belongs to the state it was asked in
    if (blendSeconds <= 0) {
        // Exits are queued before _current is overwritten, and before the entry, so behaviours
        // hear of the old states first.
        if (_inTransition) QueueExit(_next, state);
        if (_current.state >= 0) QueueExit(_current, state);
        int from = _current.state;
        _current = {state, normalizedTime, true};
        _inTransition = false;
        QueueEnter(_current, from);
        return;
    }
    // A new blend during a blend drops the incoming state and starts from _current alone, with its
    // blend time back at 0.
    if (_inTransition) QueueExit(_next, state);
    _next = {state, normalizedTime, true};
    QueueEnter(_next, _current.state);
    _inTransition = true;
    _blendElapsed = 0;
    _blendDuration = blendSeconds;
}

int Animator::StateOrWarn(std::string_view stateName) {
    // Binding on demand lets Play and CrossFade work before Awake or right after the controller
    // was swapped.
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

// True when all conditions hold, so a transition without conditions always passes. A condition
// with a negative parameter index can never hold.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameter < 0) return false;
        const Value& v = _values[size_t(c.parameter)];
        bool isFloat = controller->parameters[size_t(c.parameter)].type == AnimatorParameterType::Float;
        // Greater and Less compare as float for both number types. Equals and NotEqual work on the
        // int value and cut the threshold's fraction: 2.7 compares as 2.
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
        // With exitTime 0.75, a step from 1.7 to 1.8 gives k = 1, and 1.75 lies past 1.7, so the
        // exit is reached. The next step, 1.8 to 1.9, gives k = 1 again but 1.75 is already
        // behind. The conditions must therefore hold in the very step that passes the exit time,
        // or wait for the next cycle.
        return k >= 0 && t.exitTime + k > before;
    }
    // For states that don't loop, and for exit times of 1 or more, the exit stays reached once
    // passed, so conditions may come true later.
    return after >= t.exitTime;
}

// Uses up the triggers this transition asked for, then enters its target. Other triggers stay set
// for later transitions.
void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.parameter >= 0 && controller->parameters[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            _values[size_t(c.parameter)].b = false;
    Enter(t.to, t.offset, t.duration);
}

void Animator::Advance(Playing& p, float seconds) {
    const AnimatorState& st = controller->states[size_t(p.state)];
    // The floor keeps a state of zero length from dividing by zero. Half a second at speed 1 in a
    // state 2 seconds long adds 0.25.
    float length = st.length > 1e-4f ? st.length : 1e-4f;
    p.time += seconds * st.speed / length;
}

// Sends the events between `before` and `after`. False means that a receiver changed the state,
// rebound the animator or ended it; the caller must then stop, because `p` and the state may no
// longer be what it was working on.
bool Animator::FireEvents(const Playing& p, float before, float after) {
    const AnimatorState& st = controller->states[size_t(p.state)];
    // Time running backwards sends no events.
    if (st.events.empty() || after < before) return true;
    unsigned generation = _generation;
    // Cycle by cycle (a looping state may pass several in one step), each in time order.
    double firstCycle = st.loop ? std::floor(before) : 0, lastCycle = st.loop ? std::floor(after) : 0;
    // At most five cycles are sent, so a huge step can't flood the receivers.
    lastCycle = std::min(lastCycle, firstCycle + 4);
    for (double k = firstCycle; k <= lastCycle; ++k)
        for (const AnimatorEvent& e : st.events) {
            double at = e.time + k;
            // The start is left out, because the step before already covered it, except for a
            // fresh state. Looping from 0.9 to 2.1, an event at 0.05 fires twice, at 1.05 and
            // 2.05.
            bool due = (p.fresh ? at >= before : at > before) && at <= after;
            if (!due) continue;
            gameObject().SendMessage(e.function, e.argument);
            if (!alive() || _generation != generation) return false;
        }
    return true;
}

// One step of the machine. Everything here scales with the animator's `speed`, blend times
// included.
void Animator::Step(float seconds) {
    if (!controller) return;
    if (!Ready()) Bind();
    if (_current.state < 0) return;
    float dt = seconds * speed;

    float before = _current.time;
    Advance(_current, dt);
    // When an event changed the state, this step ends without posing. The new state is still fresh
    // and its entry calls are still queued, so the next step picks both up.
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
            // The state left behind exits only now, when the blend is over. The incoming state's
            // entry was queued when the blend began, so it isn't queued again.
            QueueExit(_current, _next.state);
            _current = _next;
            _inTransition = false;
            ++_generation;
            // Exit times below are checked against the new current state, so they need the span
            // that state covered in this step.
            curBefore = nb;
            curAfter = _current.time;
        }
    }

    // Transitions wait until a blend is over; only Play, CrossFade and the like can cut into one.
    // A blend that ended just above may be followed by a transition in the same step.
    if (!_inTransition) {
        const AnimatorTransition* chosen = nullptr;
        for (const AnimatorTransition& t : controller->transitions) {
            // Transitions from any state (-1) go first and don't look at exit times. In both loops
            // the first match in list order wins.
            if (t.from != -1) continue;
            // Without this a bool that stays true would restart its own target state over and
            // over.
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
    // Delivered before posing, so a state change made by a behaviour already shows in this step's
    // pose.
    if (!DeliverCalls()) return;
    DriveFloats();
    Pose();
    if (_match.active) StepMatch();
    if (ikPass) RunIK();
}

// Writes the float parameters that the playing states have curves for, over whatever SetFloat put
// there. Parameters with no such curve are left alone. It runs after the transitions were chosen,
// so their conditions saw the values from before.
void Animator::DriveFloats() {
    float w = _inTransition && _blendDuration > 0 ? std::clamp(_blendElapsed / _blendDuration, 0.f, 1.f) : 0.f;
    auto timeOf = [&](const Playing& p) {
        const AnimatorState& st = controller->states[size_t(p.state)];
        return st.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.f, 1.f);
    };
    // The value of parameter `param` as `p` plays it: its curve, or the default without one.
    // A state added to the controller after binding drives nothing.
    static const std::vector<int> none;
    auto floatsOf = [&](const Playing& p) -> const std::vector<int>& {
        return p.state >= 0 && size_t(p.state) < _floatOf.size() ? _floatOf[size_t(p.state)] : none;
    };
    auto valueIn = [&](const Playing& p, int param) {
        const std::vector<int>& of = floatsOf(p);
        for (size_t i = 0; i < of.size(); ++i)
            if (of[i] == param) return controller->states[size_t(p.state)].motion.floats[i].curve.Evaluate(timeOf(p));
        return controller->parameters[size_t(param)].defaultFloat;
    };
    bool blending = _inTransition && _next.state >= 0;
    const std::vector<int>& current = floatsOf(_current);
    for (int param : current) {
        if (param < 0) continue;
        float a = valueIn(_current, param);
        // A parameter that the next state doesn't drive fades to its default: from 1 towards 0 at
        // w = 0.25 it is 0.75.
        _values[size_t(param)].f = blending ? a + (valueIn(_next, param) - a) * w : a;
    }
    if (!blending) return;
    for (int param : floatsOf(_next)) {
        // Parameters of both states were blended in the loop above; here only those that the next
        // state alone drives fade in from their default.
        if (param < 0 || std::find(current.begin(), current.end(), param) != current.end()) continue;
        float a = controller->parameters[size_t(param)].defaultFloat;
        _values[size_t(param)].f = a + (valueIn(_next, param) - a) * w;
    }
}

// Builds the pose anew from the rest pose at each step, so nothing adds up over time and parts
// without a curve return to rest.
void Animator::Pose() {
    if (_parts.empty()) return;
    _parts.ZeroOffsets();
    float w = _inTransition && _blendDuration > 0 ? std::clamp(_blendElapsed / _blendDuration, 0.f, 1.f) : 0.f;
    auto apply = [&](const Playing& playing, float weight) {
        if (playing.state < 0 || weight <= 0) return;
        const AnimatorState& st = controller->states[size_t(playing.state)];
        float t = st.loop ? playing.time - std::floor(playing.time) : std::clamp(playing.time, 0.f, 1.f);
        const std::vector<int>& parts = _partOf[size_t(playing.state)];
        for (size_t i = 0; i < st.motion.curves.size(); ++i) {
            if (parts[i] < 0) continue;
            const CurveBinding& b = st.motion.curves[i];
            // Only the distance from rest is weighted, so the shares of two states can be summed.
            // A scale of 1.5 at weight 0.5 adds 0.25 to the rest value of 1.
            _parts.AddOffset(parts[i], b.property, weight * (b.curve.Evaluate(t) - RestValue(b.property)));
        }
    };
    apply(_current, 1 - w);
    if (_inTransition) apply(_next, w);
    _parts.Apply();
}

// --- state behaviours ---

void Animator::QueueExit(const Playing& from, int to) {
    if (!Ready() || from.state < 0) return;
    _calls.push_back({Call::Exit, from});
    // The group's exit follows the state's own and is queued only when the target lies outside the
    // group, so moving between two states of one group doesn't leave it.
    const std::string& group = controller->states[size_t(from.state)].group;
    if (!group.empty() && (to < 0 || controller->states[size_t(to)].group != group))
        _calls.push_back({Call::GroupExit, from});
}

// The mirror of QueueExit: the group is entered before the state, and only when coming from
// outside it.
void Animator::QueueEnter(const Playing& to, int from) {
    if (!Ready() || to.state < 0) return;
    const std::string& group = controller->states[size_t(to.state)].group;
    if (!group.empty() && (from < 0 || controller->states[size_t(from)].group != group))
        _calls.push_back({Call::GroupEnter, to});
    _calls.push_back({Call::Enter, to});
}

// Calls the state's own behaviours and then its group's, so a group's behaviours also hear the
// enter, exit and update of its states. With `groupOnly` the state's own are left out.
void Animator::ForEachBehaviour(int state, bool groupOnly, const std::function<void(StateMachineBehaviour&)>& fn) {
    std::shared_ptr<const AnimatorController> keep = controller;  // a call may swap the controller
    const AnimatorState& st = keep->states[size_t(state)];
    if (!groupOnly)
        for (const auto& b : st.behaviours) fn(*b);
    if (const AnimatorStateGroup* g = keep->FindGroup(st.group))
        for (const auto& b : g->behaviours) fn(*b);
}

bool Animator::DeliverCalls() {
    // A behaviour that steps the animator from inside a call gets here again; the outer run
    // delivers what is queued.
    if (_delivering) return true;
    _delivering = true;
    auto stillHere = [this] { return alive() && Ready(); };
    for (int round = 0; round < 8 && !_calls.empty() && stillHere(); ++round) {
        // The swap gives calls that behaviours queue meanwhile a list of their own, for the next
        // round, so the list being walked doesn't change.
        std::swap(_calls, _calling);
        for (const Call& c : _calling) {
            // After a swap of the controller the remaining calls would index states of the wrong
            // one.
            if (!stillHere()) break;
            AnimatorStateInfo info = Info(c.playing);
            std::string_view group = controller->states[size_t(c.playing.state)].group;
            switch (c.kind) {
                case Call::Enter:
                    ForEachBehaviour(c.playing.state, false, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, 0); });
                    break;
                case Call::Exit:
                    ForEachBehaviour(c.playing.state, false, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, 0); });
                    break;
                case Call::GroupEnter:
                    ForEachBehaviour(c.playing.state, true, [&](StateMachineBehaviour& b) { b.OnStateMachineEnter(*this, group); });
                    break;
                case Call::GroupExit:
                    ForEachBehaviour(c.playing.state, true, [&](StateMachineBehaviour& b) { b.OnStateMachineExit(*this, group); });
                    break;
            }
        }
        _calling.clear();
    }
    _calls.clear();  // past the rounds: a behaviour that keeps changing state is cut off
    if (stillHere()) {
        // Updates come after all entries and exits, for the current state and then the incoming
        // one. A state entered in this step gets its first update here.
        for (const Playing* p : {&_current, _inTransition ? &_next : nullptr}) {
            if (!p || p->state < 0 || !stillHere()) continue;
            AnimatorStateInfo info = Info(*p);
            ForEachBehaviour(p->state, false, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, 0); });
        }
    }
    _delivering = false;
    return stillHere();
}

// --- target match ---

Transform* Animator::PartOf(AvatarTarget target) {
    switch (target) {
        case AvatarTarget::Root: return &transform();
        case AvatarTarget::Body: return _body.part >= 0 ? _parts.transform(_body.part) : &transform();
        case AvatarTarget::LeftFoot: return _parts.transform(_goals[int(AvatarIKGoal::LeftFoot)].end);
        case AvatarTarget::RightFoot: return _parts.transform(_goals[int(AvatarIKGoal::RightFoot)].end);
        case AvatarTarget::LeftHand: return _parts.transform(_goals[int(AvatarIKGoal::LeftHand)].end);
        case AvatarTarget::RightHand: return _parts.transform(_goals[int(AvatarIKGoal::RightHand)].end);
    }
    return nullptr;
}

void Animator::MatchTarget(Vector3 matchPosition, Quaternion matchRotation, AvatarTarget target,
                           MatchTargetWeightMask mask, float startNormalizedTime, float targetNormalizedTime) {
    if (!Ready() && controller) Bind();
    if (!Ready() || _current.state < 0) return;
    if (!PartOf(target)) {
        Log::Warning("Animator: no part to match on " + gameObject().name + " (its limbs need the IK pass)");
        return;
    }
    // The end is never before the start, and progress begins at the start. The state is kept so
    // that the match ends when another one takes over.
    _match = {true, matchPosition, matchRotation, target, mask, startNormalizedTime,
              std::max(targetNormalizedTime, startNormalizedTime), startNormalizedTime, _current.state};
}

// Moves the object by `fraction` of what is left between the part and the match.
static void MoveTowardsMatch(Transform& root, const Transform& part, Vector3 position, Quaternion rotation,
                             const MatchTargetWeightMask& mask, float fraction) {
    Vector3 left = Vector3::Scale(position - part.position(), mask.positionXYZWeight);
    root.SetPosition(root.position() + left * fraction);
    if (mask.rotationWeight > 0) {
        // The part's turn relative to the object stays the same while the object turns, so the
        // object's wanted rotation is the match with that turn taken off.
        Quaternion partInRoot = root.rotation().inverse() * part.rotation();
        Quaternion wanted = rotation * partInRoot.inverse();
        root.SetRotation(Quaternion::Slerp(root.rotation(), wanted, fraction * mask.rotationWeight));
    }
}

void Animator::StepMatch() {
    Transform* part = PartOf(_match.target);
    // A blend also ends the match, since the part's place would then be a mix of two states.
    if (!part || _current.state != _match.state || _inTransition) {
        _match.active = false;
        return;
    }
    float t = _current.time;
    if (t < _match.start) return;
    float from = std::max(_match.last, _match.start);
    // The share is of what is left, not of the whole way, which keeps the pace even although the
    // animation moves the part too. For a match from 0.2 to 0.6, a step to 0.3 takes 0.25, and one
    // to 0.5 takes two thirds of the remaining 0.75, so 0.75 is done.
    float fraction = t >= _match.end || _match.end - from < 1e-6f ? 1.f : (t - from) / (_match.end - from);
    MoveTowardsMatch(transform(), *part, _match.position, _match.rotation, _match.mask, fraction);
    _match.last = t;
    if (t >= _match.end) _match.active = false;
}

// With `completeMatch` the object jumps the whole remaining way at once; otherwise it stays where
// the match had brought it.
void Animator::InterruptMatchTarget(bool completeMatch) {
    if (!_match.active) return;
    _match.active = false;
    if (Transform* part = PartOf(_match.target); part && completeMatch)
        MoveTowardsMatch(transform(), *part, _match.position, _match.rotation, _match.mask, 1);
}

// --- IK pass ---

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) { _goals[int(goal)].position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { _goals[int(goal)].rotation = rotation; }
// RunIK puts both weights back to 0 before each pass, so a weight has an effect only when set from
// OnAnimatorIK, and must be set again in every pass.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) { _goals[int(goal)].positionWeight = Mathf::Clamp01(w); }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) { _goals[int(goal)].rotationWeight = Mathf::Clamp01(w); }
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return _goals[int(goal)].position; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return _goals[int(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return _goals[int(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return _goals[int(goal)].rotationWeight; }

namespace {
// The shortest turn that takes direction `from` to direction `to`.
Quaternion TurnBetween(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    Vector3 axis = Vector3::Cross(a, b);
    float dot = std::clamp(Vector3::Dot(a, b), -1.f, 1.f);
    // The cross product vanishes for parallel directions, so there is no axis to take from it. The
    // same direction needs no turn; the opposite one turns 180 degrees about an axis square to
    // `a`, built from a side vector that isn't parallel to it.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (dot > 0) return Quaternion::identity();
        Vector3 side = std::fabs(a.x) < 0.9f ? Vector3::right() : Vector3::up();
        return Quaternion::AngleAxis(180, Vector3::Cross(a, side));
    }
    // atan2 of sine and cosine stays exact near 0 and 180 degrees, where acos loses precision.
    return Quaternion::AngleAxis(std::atan2(axis.magnitude(), dot) * Mathf::Rad2Deg, axis);
}
}  // namespace

// Runs after Pose and the match, so handlers see this step's final animated places and correct
// from there.
void Animator::RunIK() {
    // The animated goals and body, weights at 0: what a pass that sets nothing keeps.
    for (Goal& g : _goals) {
        g.positionWeight = g.rotationWeight = 0;
        if (Transform* end = _parts.transform(g.end)) {
            g.position = end->position();
            g.rotation = end->rotation();
        }
    }
    Transform* bodyPart = _body.part >= 0 ? _parts.transform(_body.part) : nullptr;
    Transform& bodyT = bodyPart ? *bodyPart : transform();
    _body.position = bodyT.position();
    _body.rotation = bodyT.rotation();
    _body.moved = false;

    for (const auto& c : gameObject().components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* handler = dynamic_cast<AnimatorIKHandler*>(c.get())) handler->OnAnimatorIK(0);
        // A handler may end the animator or swap its controller, which leaves the bound parts
        // unusable.
        if (!alive() || !Ready()) return;
    }
    // The body moves before the limbs are solved; done afterwards, it would carry limbs below it
    // away from their goals.
    if (_body.moved && bodyPart) {
        bodyPart->SetPosition(_body.position);
        bodyPart->SetRotation(_body.rotation);
    }
    for (const Goal& g : _goals) SolveLimb(g);
}

// Bends a limb of two bones so that its end reaches the goal: finds where the middle joint must
// lie, turns the upper part to put it there, then turns the middle part to put the end on the
// goal.
void Animator::SolveLimb(const Goal& g) {
    Transform *upper = _parts.transform(g.upper), *middle = _parts.transform(g.middle), *end = _parts.transform(g.end);
    if (!upper || !middle || !end) return;
    if (g.positionWeight > 0) {
        Vector3 a = upper->position(), b = middle->position(), c = end->position();
        Vector3 goal = c + (g.position - c) * g.positionWeight;
        float l1 = Vector3::Distance(a, b), l2 = Vector3::Distance(b, c);
        Vector3 toGoal = goal - a;
        float d = toGoal.magnitude();
        if (l1 > 1e-5f && l2 > 1e-5f && d > 1e-5f) {
            // Keeps the three lengths a real triangle. With bones of 1 and 1 and a goal 3 away, d
            // becomes 1.9999 and the limb points at the goal almost straight.
            d = std::clamp(d, std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
            Vector3 dir = toGoal.normalized();
            // Bend in the plane the limb bends in now; a straight limb bends along its upper part's forward.
            Vector3 ac = (c - a).normalized();
            Vector3 bend = (b - a) - ac * Vector3::Dot(b - a, ac);
            if (bend.sqrMagnitude() < 1e-8f) bend = upper->forward();
            // Takes out the share along the new aim, since the joint is placed by two directions
            // at right angles.
            bend = bend - dir * Vector3::Dot(bend, dir);
            if (bend.sqrMagnitude() < 1e-8f) bend = Vector3::Cross(dir, std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right());
            bend = bend.normalized();
            // The law of cosines gives the angle at the upper joint. Bones of 3 and 4 with d = 5
            // give cosine 0.6 and sine 0.8, so the middle joint lies 1.8 along the aim and 2.4 to
            // the side.
            float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.f, 1.f);
            float sinA = std::sqrt(std::max(0.f, 1 - cosA * cosA));
            Vector3 elbow = a + dir * (l1 * cosA) + bend * (l1 * sinA);
            upper->SetRotation(TurnBetween(b - a, elbow - a) * upper->rotation());
            // Read again because turning the upper part has moved both.
            Vector3 b2 = middle->position(), c2 = end->position();
            middle->SetRotation(TurnBetween(c2 - b2, a + dir * d - b2) * middle->rotation());
        }
    }
    // Comes last because the turns above also turn the end. It works without a position weight
    // too.
    if (g.rotationWeight > 0) end->SetRotation(Quaternion::Slerp(end->rotation(), g.rotation, g.rotationWeight));
}

// Lists the state and then each parameter under its own name. An animator that isn't ready gives
// only the five state fields.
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
