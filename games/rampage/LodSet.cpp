/*
 * Waits until both parents are set, then copies placements from one parent's children to the
 * other's by index. A filled Props marks the copy as done, so a Parent without children is tried
 * again each frame.
 */
#include "games/rampage/LodSet.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace DestroySpace {

void LodSet::Update() {
    if (!Parent) {
        if (!_warned) Log::Warning("LodSet: no Parent to copy from");
        _warned = true;
        return;
    }
    if (!Parent2) {
        Log::Info("Child Count == " + std::to_string(Parent->childCount()));
        return;
    }
    // CanSet false holds the copy back; emptying Props while it is true lets the copy run again.
    if (!CanSet || !Props.empty()) return;
    Props = Parent->children();
    Props2 = Parent2->children();
    // With 5 and 3 children, the first 3 pairs are copied.
    size_t n = std::min(Props.size(), Props2.size());
    if (Props.size() != Props2.size()) Log::Warning("LodSet: lists of different lengths; the shorter is copied");
    for (size_t i = 0; i < n; ++i) {
        Props2[i]->SetPosition(Props[i]->position());
        Props2[i]->SetRotation(Props[i]->rotation());
    }
}

void LodSet::Publish(Fields& f) const {
    f.Add("Parent", Parent ? Parent->gameObject().name : std::string("none"));
    f.Add("Parent2", Parent2 ? Parent2->gameObject().name : std::string("none"));
    f.Add("Props", int(Props.size()));
    f.Add("Props2", int(Props2.size()));
    f.Add("CanSet", CanSet);
}

}  // namespace DestroySpace
