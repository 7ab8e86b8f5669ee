#pragma once
// Copies the positions and rotations of one set of objects onto another, once:
// each child of `Parent2` takes the place of the child of `Parent` with the same
// index (lists of different lengths: the shorter is copied). Without `Parent2`
// it logs the number of `Parent`'s children every frame; without `Parent` it
// warns once and does nothing.
#include <vector>

#include "engine/core/Object.h"

namespace DestroySpace {

class LodSet : public engine::Component {
    ENGINE_TYPE(LodSet)
public:
    // content
    engine::Transform* Parent = nullptr;
    engine::Transform* Parent2 = nullptr;
    bool CanSet = true;
    // state
    std::vector<engine::Transform*> Props, Props2;

    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    bool _warned = false;  // the missing Parent is told once
};

}  // namespace DestroySpace
