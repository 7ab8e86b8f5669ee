#pragma once
// A curve from time to value through keys: straight lines between keys, the
// first key's value before it and the last key's value after it. An empty
// curve is 0 everywhere. Used for poses of animation states and for content
// mappings (a control point's position to a mouth shape's weight).
#include <initializer_list>
#include <vector>

namespace engine {

// One point of a curve.
struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1), flat beyond both ends.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // The same value everywhere.
    static AnimationCurve Constant(float value);

    // The value at `time`.
    float Evaluate(float time) const;
    // Adds a key, keeping the keys sorted; a key at an existing time replaces it.
    void AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return int(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
