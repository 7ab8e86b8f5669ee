#pragma once
// Moves a 3D text's, a sprite's and a renderer's colour through a list of
// colours, one after the other (blinking titles, the victory lane).
#include <vector>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGAnimateColors : public engine::Component {
    ENGINE_TYPE(RCGAnimateColors)
public:
    // content
    std::vector<engine::Color> colorList;
    float changeTime = 1;     // seconds on each colour
    float changeSpeed = 1;    // share of the gap closed per second
    bool isLooping = true;    // after the last colour, back to the first
    bool isPaused = false;    // only holds the current colour
    // state
    int colorIndex = 0;
    float changeTimeCount = 0;

    void Start() override;
    void Update() override;
    // Sets the current colour at once.
    void SetColor();
};

}  // namespace RoadCrossing
