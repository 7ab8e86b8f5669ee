/*
 * Holds a curve as keys sorted by time, no two at the same time, and finds the keys around a given
 * time by binary search. Linear, Constant and the list constructor put their keys in through
 * AddKey, which keeps the order Evaluate relies on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0}, {t1, v1}};
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve{{0, value}}; }

void AnimationCurve::AddKey(float time, float value) {
    // The first key not earlier than `time`: either the key to overwrite or the place to insert
    // before.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == time)
        at->value = value;
    else
        _keys.insert(at, {time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above leave `next` with a key on both sides. Keys (0, 0) and (1, 10) at 0.25
    // give 2.5.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
