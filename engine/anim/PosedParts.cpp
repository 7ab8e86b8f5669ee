/*
 * Keeps a list of parts with their rest poses and writes each pose as rest plus the summed
 * offsets. A caller binds parts to get indexes, then for each pose zeroes the offsets, adds to
 * them and applies. Since the pose is computed from rest and not from the last result, offsets do
 * not build up between frames.
 */
#include "engine/anim/PosedParts.h"

#include <algorithm>

#include "engine/ui/UI.h"

namespace engine {

int PosedParts::Bind(Transform& root, const std::string& path) {
    Transform* t = path.empty() ? &root : root.Find(path);
    return t ? Bind(*t) : -1;
}

int PosedParts::Bind(Transform& t) {
    // One entry per transform lets several curves add to the same offsets, and keeps the rest pose
    // of the first bind even if the part has moved since.
    for (size_t k = 0; k < _parts.size(); ++k)
        if (_parts[k].transform == &t) return int(k);
    Part part;
    part.object = &t.gameObject();
    part.transform = &t;
    part.restPosition = t.localPosition;
    part.restRotation = t.localRotation;
    part.restScale = t.localScale;
    part.widget = t.gameObject().GetComponent<ui::Widget>();
    if (part.widget) part.restAnchored = part.widget->anchoredPosition;
    _parts.push_back(part);
    return int(_parts.size()) - 1;
}

void PosedParts::ZeroOffsets() {
    for (Part& p : _parts) {
        std::fill(std::begin(p.offset), std::end(p.offset), 0.f);
        p.touched = false;
    }
}

void PosedParts::Apply(bool onlyTouched) {
    for (Part& p : _parts) {
        // With `onlyTouched`, an untouched part keeps its present pose instead of returning to
        // rest.
        if (!p.object || (onlyTouched && !p.touched)) continue;
        const float* c = p.offset;
        if (p.widget)
            p.widget->anchoredPosition = p.restAnchored + Vector2{c[0], c[1]};
        else
            p.transform->localPosition = p.restPosition + Vector3{c[0], c[1], c[2]};
        // The offset turn is multiplied on the right, so it acts in the axes of the rest rotation.
        p.transform->localRotation = p.restRotation * Quaternion::Euler(c[3], c[4], c[5]);
        // Scale offsets are relative to rest: 0.5 on a rest scale of 2 gives 2 x 1.5 = 3.
        p.transform->localScale = Vector3::Scale(p.restScale, {1 + c[6], 1 + c[7], 1 + c[8]});
    }
}

void PosedParts::RestoreRest() {
    for (Part& p : _parts) {
        if (!p.object) continue;
        if (p.widget)
            p.widget->anchoredPosition = p.restAnchored;
        else
            p.transform->localPosition = p.restPosition;
        p.transform->localRotation = p.restRotation;
        p.transform->localScale = p.restScale;
    }
}

}  // namespace engine
