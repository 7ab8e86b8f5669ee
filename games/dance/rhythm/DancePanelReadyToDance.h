#pragma once
// The countdown before the song: "3", "2", "1", "Go", a second each, then the dance.
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

namespace Rhythm {

class DanceControl;

class DancePanelReadyToDance : public engine::Component {
    ENGINE_TYPE(DancePanelReadyToDance)
public:
    // content
    engine::ui::Label* _label = nullptr;
    DanceControl* _dancecontrol = nullptr;
    // state
    float _time_add = 0;  // seconds since the last count
    int _begin_num = 3;

    void Update() override;
    void Publish(engine::Fields& f) const override;
    void StartReadyCountDown();
};

}  // namespace Rhythm
