#pragma once
// The parts of an animated object that clips move, shared by the animator and
// the clip animation: each part found once by its path below the object, its
// rest pose (its local transform at that moment) kept, and each frame's
// offsets per property summed and written back as rest pose + offsets (see
// AnimationClip.h). A part destroyed before its animator is skipped.
// A part that carries a UI widget is moved in its canvas: position x and y
// offsets move its anchoredPosition (canvas units) instead of its transform, so
// an animator can slide a menu in and out; rotation and scale stay on the transform.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Widget;
}

namespace engine {

class PosedParts {
public:
    void Clear() { _parts.clear(); }
    // The index of the part at `path` below `root` ("" is the root itself); -1 when absent.
    int Bind(Transform& root, const std::string& path);
    // The index of this transform as a part (bound now when new).
    int Bind(Transform& part);
    int size() const { return int(_parts.size()); }
    bool empty() const { return _parts.empty(); }
    // The part's transform; nullptr once destroyed.
    Transform* transform(int part) const {
        if (part < 0 || part >= size()) return nullptr;
        const Part& p = _parts[size_t(part)];
        return p.object ? p.transform : nullptr;
    }

    // Every offset back to 0 and no part touched.
    void ZeroOffsets();
    // Adds to the offset of one property of a part and marks the part touched.
    void AddOffset(int part, AnimatedProperty property, float offset) {
        Part& p = _parts[size_t(part)];
        p.offset[int(property)] += offset;
        p.touched = true;
    }
    // Writes rest pose + offsets to every part (`onlyTouched`: to the touched ones).
    void Apply(bool onlyTouched = false);
    // Puts every part back at its rest pose.
    void RestoreRest();

private:
    struct Part {
        Weak<GameObject> object;  // the part may be destroyed before the animator
        Transform* transform = nullptr;
        Vector3 restPosition, restScale;
        Quaternion restRotation;
        ui::Widget* widget = nullptr;  // the part's widget, moved instead of its position
        Vector2 restAnchored;          // the widget's anchoredPosition at bind time
        float offset[9] = {};
        bool touched = false;
    };
    std::vector<Part> _parts;
};

}  // namespace engine
