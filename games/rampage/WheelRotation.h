#pragma once
// A wheel that turns about its z axis by minus its car's heading.
#include "engine/core/Object.h"

namespace DestroySpace {

class WheelRotation : public engine::Component {
    ENGINE_TYPE(WheelRotation)
public:
    // content
    engine::Transform* target = nullptr;  // the car body

    void Update() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace DestroySpace
