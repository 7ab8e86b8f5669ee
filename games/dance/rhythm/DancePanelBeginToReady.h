#pragma once
// The transition on start: a backdrop that fades in over the stage, then goes.
#include "engine/core/Object.h"

namespace engine::ui {
class Widget;
}

namespace Rhythm {

class DanceControl;

class DancePanelBeginToReady : public engine::Component {
    ENGINE_TYPE(DancePanelBeginToReady)
public:
    static constexpr float kFade = 1.2f;  // seconds of the fade

    // content
    DanceControl* _dancecontrol = nullptr;
    engine::ui::Widget* _panel_bg = nullptr;  // the backdrop

    void Awake() override;
    void Publish(engine::Fields& f) const override;
    void StartToReady();
    // The fade is over: the panel goes.
    void EndAnimation();
};

}  // namespace Rhythm
