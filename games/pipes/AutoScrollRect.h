#pragma once
// A text panel that scrolls by itself: its content rises `autoScrollSpeed`
// canvas units a second from the low end of `scrollRange` and starts again at
// the other end; a press on the panel holds it until the release.
#include "engine/core/Object.h"
#include "engine/ui/ScrollPanel.h"

namespace Pipes {

class AutoScrollRect : public engine::Component {
    ENGINE_TYPE(AutoScrollRect)
public:
    // content
    engine::ui::ScrollPanel* scrollRect = nullptr;   // the panel whose content moves
    float autoScrollSpeed = 50;                       // canvas units per second
    bool isRunning = true;
    engine::Vector2 scrollRange;                      // lowest and highest content y
    // state
    bool isPointerDown = false;                       // held by a press on the panel

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
