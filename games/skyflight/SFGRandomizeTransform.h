#pragma once
// Scenery of the sky flight placed a little differently each run: turned
// about the vertical by whole degrees and shifted sideways.
#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGRandomizeTransform : public engine::Component {
    ENGINE_TYPE(SFGRandomizeTransform)
public:
    // content
    float randomHorizontal = 2;     // largest shift along world right, either way
    float randomRotation = 360;     // not read: every turn from 0 to 359 degrees is drawn

    void Start() override;
};

}  // namespace SkyFlightGame
