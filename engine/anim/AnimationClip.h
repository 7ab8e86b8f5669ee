#pragma once
// A motion of an animation state, or a clip of a clip animation (Animation.h):
// curves that move parts of an animated object.
// Each curve drives one property of one part, found by its path below the
// animator's object ("Body/Head"; "" is the object itself). Curve times are the
// state's (or clip's) normalized time over one cycle (0 to 1). Values are offsets from the
// part's rest pose (its local transform when the animator bound it):
//   position: added to the rest position (local units);
//   rotation: Euler angles in degrees turned after the rest rotation;
//   scale: multiplies the rest scale (1 leaves it as it is).
// A part that a clip leaves out stays at its rest pose while that clip plays.
// Float curves drive the animator's float parameter of that name while the
// state plays (see Animator.h); clip animation (Animation.h) ignores them.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
};

// The value a property has when no curve moves it (0 for offsets, 1 for scale).
inline float RestValue(AnimatedProperty p) { return p >= AnimatedProperty::ScaleX ? 1.f : 0.f; }

// One curve of a clip.
struct CurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionY;
    AnimationCurve curve;
};

// A curve that drives an animator float parameter (a foot's weight, say).
struct FloatCurveBinding {
    std::string parameter;
    AnimationCurve curve;
};

class AnimationClip {
public:
    std::vector<CurveBinding> curves;
    std::vector<FloatCurveBinding> floats;

    // Adds a curve for one property of the part at `path`.
    AnimationClip& Add(std::string path, AnimatedProperty property, AnimationCurve curve) {
        curves.push_back({std::move(path), property, std::move(curve)});
        return *this;
    }
    // Adds a curve that drives the animator's float parameter `parameter`.
    AnimationClip& Float(std::string parameter, AnimationCurve curve) {
        floats.push_back({std::move(parameter), std::move(curve)});
        return *this;
    }
    // Adds the curves of another clip (both play together).
    AnimationClip& Add(const AnimationClip& other) {
        curves.insert(curves.end(), other.curves.begin(), other.curves.end());
        floats.insert(floats.end(), other.floats.begin(), other.floats.end());
        return *this;
    }
    bool empty() const { return curves.empty() && floats.empty(); }
};

}  // namespace engine
