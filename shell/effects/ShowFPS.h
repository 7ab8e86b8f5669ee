#pragma once
// Shows the frames per second on its label, averaged over an interval.
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

class ShowFPS : public engine::Component {
    ENGINE_TYPE(ShowFPS)
public:
    // content
    float updateInterval = 0.5f;  // seconds per shown value
    bool enable = true;
    bool showDelta = false;       // also the frame time and the smoothed frame time

    void Start() override;
    void Update() override;

private:
    engine::ui::Label* _label = nullptr;
    double _accum = 0;
    int _frames = 0;
    float _timeLeft = 0;
};
