#pragma once
// Gives every renderer below its object one colour drawn from a list, at the
// scene's start (cars, trees in many colours).
#include <vector>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGRandomizeColor : public engine::Component {
    ENGINE_TYPE(RCGRandomizeColor)
public:
    std::vector<engine::Color> colorList;

    void Start() override;
    // Gives `color` to the material of every renderer among `root`'s children (and itself).
    static void Paint(engine::GameObject& root, engine::Color color);
    // One colour of `colors`, drawn uniformly, painted on `root`; nothing when the list is empty.
    static void PaintOneOf(engine::GameObject& root, const std::vector<engine::Color>& colors);
};

}  // namespace RoadCrossing
