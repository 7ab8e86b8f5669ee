#pragma once
// A screen overlay: a colour laid over everything one camera draws, as strong as
// its intensity (a stage's coloured wash, a flash). It sits on the camera's
// object; a switched-off overlay (or one whose intensity is 0) draws nothing.
#include "engine/core/Object.h"

namespace engine {

class ScreenOverlay : public Component {
    ENGINE_TYPE(ScreenOverlay)
public:
    // content
    Color color{1, 0.4f, 0.8f, 0.35f};  // the wash; its alpha is the cover at intensity 1
    float intensity = 1;                // 0 to 1: how much of the colour's cover is laid on

    // The colour blended over the camera's picture (alpha = cover); alpha 0 when off.
    Color Wash() const;
    void Publish(Fields& f) const override;
};

}  // namespace engine
