/*
 * Plays named clips on an object's parts by moving each enabled clip's time and then blending all
 * of them into one pose. Playing or fading a clip only sets its state; the per-frame update does
 * the work, stepping fades and time, firing the events passed and sampling at the end. Event
 * handlers can call back into this component, so a shared generation counter tells a step in
 * progress that playback was changed under it. Curves reach parts through indices bound on waking,
 * or on adding a clip later.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// upper_bound puts an event after those with an equal time, so events at one time fire in the
// order they were added.
AnimationState& AnimationState::Event(float normalizedTime, std::string function, std::string argument) {
    auto at = std::upper_bound(events.begin(), events.end(), normalizedTime,
                               [](float t, const AnimatorEvent& e) { return t < e.time; });
    events.insert(at, {normalizedTime, std::move(function), std::move(argument), 0});
    return *this;
}

AnimationState& AnimationState::Event(float normalizedTime, std::string function, int value) {
    auto at = std::upper_bound(events.begin(), events.end(), normalizedTime,
                               [](float t, const AnimatorEvent& e) { return t < e.time; });
    events.insert(at, {normalizedTime, std::move(function), std::to_string(value), value});
    return *this;
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : _states)
        if (s->name == name) return s.get();
    return nullptr;
}

float Animation::ClipLength(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s ? s->length : 0.f;
}

// Replacing a clip resets its state in place: pointers to it stay good, but its events, speed,
// layer and playing flag are lost. The minimum length keeps the division in Advance finite.
AnimationState& Animation::AddClip(AnimationClip c, std::string name, float length, WrapMode wrapMode) {
    AnimationState* s = Find(name);
    if (!s) {
        _states.push_back(std::make_unique<AnimationState>());
        s = _states.back().get();
    }
    *s = AnimationState{};
    s->name = std::move(name);
    s->clip = std::move(c);
    s->length = std::max(length, 1e-4f);
    s->wrapMode = wrapMode;
    if (_bound) BindParts(*s);
    return *s;
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [&](const auto& s) { return s->name == name; });
}

// Keeps one entry per curve, in curve order, because Sample pairs the two lists by index. A part
// not found stays as a negative index, which Sample skips.
void Animation::BindParts(AnimationState& s) {
    s._partOf.clear();
    for (const CurveBinding& b : s.clip.curves) {
        int index = _parts.Bind(transform(), b.path);
        if (index < 0) Log::Warning("Animation: no part '" + b.path + "' on " + gameObject().name + " for clip '" + s.name + "'");
        s._partOf.push_back(index);
    }
}

void Animation::Awake() {
    _bound = true;
    for (auto& s : _states) BindParts(*s);
}

void Animation::OnEnable() {
    if (playAutomatically && !_states.empty()) Play();
}

// A clip that is already playing keeps its time, so calling Play again does not restart it.
void Animation::StartClip(AnimationState& s) {
    if (!s.enabled) s.time = s.speed < 0 ? s.length : 0.f;
    s.enabled = true;
    s._fresh = true;
}

bool Animation::Play() {
    if (!clip.empty()) return Play(clip);
    if (_states.empty()) {
        Log::Warning("Animation: " + gameObject().name + " has no clip to play");
        return false;
    }
    return Play(_states.front()->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = Find(name);
    if (!s) {
        Log::Warning("Animation: clip '" + std::string(name) + "' could not be found on " + gameObject().name);
        return false;
    }
    ++_generation;
    for (auto& other : _states)
        if (other.get() != s && other->layer == s->layer) other->enabled = false;
    StartClip(*s);
    s->_fadeSpeed = 0;
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* s = Find(name);
    if (!s) {
        Log::Warning("Animation: clip '" + std::string(name) + "' could not be found on " + gameObject().name);
        return false;
    }
    if (seconds <= 0) return Play(name);
    ++_generation;
    // Weight per second: a fade of 0.5 s gives 2, taking a full weight to 0 in half a second.
    float rate = 1 / seconds;
    for (auto& other : _states)
        if (other.get() != s && other->layer == s->layer && other->enabled) {
            other->_fadeTarget = 0;
            other->_fadeSpeed = rate;
        }
    // A stopped clip fades in from nothing, while one still playing goes on from its present
    // weight without a jump.
    if (!s->enabled) s->weight = 0;
    StartClip(*s);
    s->_fadeTarget = 1;
    s->_fadeSpeed = rate;
    return true;
}

void Animation::Stop() {
    ++_generation;
    for (auto& s : _states) s->enabled = false, s->time = 0;
}

void Animation::Stop(std::string_view name) {
    ++_generation;
    if (AnimationState* s = Find(name)) s->enabled = false, s->time = 0;
}

void Animation::Rewind() {
    ++_generation;
    // Playing clips become fresh again, so events at their start time fire once more.
    for (auto& s : _states) s->time = s->speed < 0 ? s->length : 0.f, s->_fresh = s->enabled;
}

void Animation::Rewind(std::string_view name) {
    ++_generation;
    if (AnimationState* s = Find(name)) s->time = s->speed < 0 ? s->length : 0.f, s->_fresh = s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

// Returns false only when a handler destroyed the object; the caller must then touch no member.
bool Animation::FireEvents(AnimationState& s, float before, float after) {
    if (s.events.empty() || before == after) return true;
    unsigned generation = _generation;
    bool forward = after > before;
    // Pass by pass (a looping clip may pass several in one step), each in the order passed.
    double lo = std::floor(std::min(before, after)), hi = std::floor(std::max(before, after));
    // Without this, a clip ending at exactly 1 would open a second pass and fire its event at 0
    // there.
    if (s.wrapMode != WrapMode::Loop) lo = hi = 0;
    // One step checks five passes at the most, however long the frame was.
    hi = std::min(hi, lo + 4);
    // The start of the step is left out unless the clip is fresh, since the step before already
    // fired events there. Looping from 0.9 to 2.1, an event at 0.5 is tried at 0.5, 1.5 and 2.5,
    // and fires at 1.5.
    auto due = [&](double at) {
        if (forward) return (s._fresh ? at >= before : at > before) && at <= after;
        return (s._fresh ? at <= before : at < before) && at >= after;
    };
    for (int step = 0; step <= int(hi - lo); ++step) {
        double k = forward ? lo + step : hi - step;
        for (size_t n = 0; n < s.events.size(); ++n) {
            const AnimatorEvent& e = s.events[forward ? n : s.events.size() - 1 - n];
            if (!due(e.time + k)) continue;
            gameObject().SendMessage(e.function, e.argument);
            // Once a handler plays, stops or rewinds something, the remaining events of this step
            // are dropped.
            if (!alive() || _generation != generation) return alive();
        }
    }
    return true;
}

bool Animation::Advance(AnimationState& s, float seconds) {
    // The fade moves before the time; a clip that fades out here returns at once, firing no events
    // this frame.
    if (s._fadeSpeed > 0) {
        s.weight = Mathf::MoveTowards(s.weight, s._fadeTarget, s._fadeSpeed * seconds);
        if (s.weight == s._fadeTarget) {
            s._fadeSpeed = 0;
            if (s.weight <= 0) {
                s.enabled = false;
                s.weight = 1;  // ready for the next Play
                return true;
            }
        }
    }
    float before = s.normalizedTime();
    float after = before + seconds * s.speed / s.length;
    bool ended = false;
    if (s.wrapMode != WrapMode::Loop) {
        // With no time passing, a forward clip at 0 also counts as ended; the direction test
        // further down keeps it playing.
        ended = after >= 1 || after <= 0;
        after = Mathf::Clamp01(after);
    }
    unsigned generation = _generation;
    if (!FireEvents(s, before, after)) return false;
    if (_generation != generation) return true;  // an event played or stopped a clip
    s._fresh = false;
    // Wraps both ways: 2.1 becomes 0.1, and -0.2 becomes 0.8.
    if (s.wrapMode == WrapMode::Loop) after -= std::floor(after);
    s.SetNormalizedTime(after);
    if (ended && s.wrapMode == WrapMode::Once && (s.speed > 0 ? after >= 1 : after <= 0)) {
        // The last pose is shown below; the clip then waits at its start.
        Sample();
        // Must follow Sample, which passes over clips that are not enabled.
        s.enabled = false;
        s.time = s.speed < 0 ? s.length : 0.f;
    }
    return true;
}

void Animation::Update() {
    float dt = Time::deltaTime();
    bool any = false;
    // Goes by index because a handler may add clips, which can move the vector's storage.
    for (size_t i = 0; i < _states.size(); ++i) {
        AnimationState& s = *_states[i];
        if (!s.enabled) continue;
        any = true;
        if (!Advance(s, dt)) return;
        if (i >= _states.size()) break;  // an event removed clips
    }
    if (any) Sample();
}

// Works from the highest layer down. If the top layer weighs 0.25 on a property, it takes 0.25 and
// a full layer below gets the remaining 0.75.
void Animation::Sample() {
    if (!_bound || _parts.empty()) return;
    // Per part and property: the weight still free for lower layers, and one layer's sums.
    auto& left = _left;
    auto& sumWeight = _sumWeight;
    auto& sumValue = _sumValue;
    left.resize(size_t(_parts.size()));
    sumWeight.resize(left.size());
    sumValue.resize(left.size());
    for (auto& l : left) l.fill(1.f);
    _parts.ZeroOffsets();
    int top = INT32_MIN, bottom = INT32_MAX;
    for (const auto& s : _states)
        if (s->enabled) top = std::max(top, s->layer), bottom = std::min(bottom, s->layer);
    for (int layer = top; layer >= bottom && top != INT32_MIN; --layer) {
        for (auto& w : sumWeight) w.fill(0.f);
        for (auto& v : sumValue) v.fill(0.f);
        bool used = false;
        for (const auto& sp : _states) {
            const AnimationState& s = *sp;
            if (!s.enabled || s.layer != layer || s.weight <= 0) continue;
            used = true;
            float t = Mathf::Clamp01(s.normalizedTime());
            for (size_t i = 0; i < s.clip.curves.size() && i < s._partOf.size(); ++i) {
                int part = s._partOf[i];
                if (part < 0) continue;
                const CurveBinding& b = s.clip.curves[i];
                sumWeight[size_t(part)][size_t(b.property)] += s.weight;
                sumValue[size_t(part)][size_t(b.property)] += s.weight * (b.curve.Evaluate(t) - RestValue(b.property));
                _parts.AddOffset(part, b.property, 0);  // touched: the whole part takes this pose
            }
        }
        if (!used) continue;
        for (size_t p = 0; p < left.size(); ++p)
            for (size_t c = 0; c < 9; ++c) {
                float w = sumWeight[p][c];
                if (w <= 0) continue;
                // Weights within a layer are averaged: two clips at 1 sum to 2, count half each
                // and take no more than is left. A lone clip at 0.5 moves the part halfway from
                // rest.
                float take = left[p][c] * std::min(w, 1.f);
                _parts.AddOffset(int(p), AnimatedProperty(c), sumValue[p][c] / w * take);
                left[p][c] -= take;
            }
    }
    _parts.Apply(true);
}

void Animation::Publish(Fields& f) const {
    f.Add("clip", clip);
    f.Add("isPlaying", isPlaying());
    // Names the enabled clips in the order they were added, such as "Walk,Wave".
    std::string playing;
    for (const auto& s : _states)
        if (s->enabled) playing += (playing.empty() ? "" : ",") + s->name;
    f.Add("playing", playing);
}

}  // namespace engine
