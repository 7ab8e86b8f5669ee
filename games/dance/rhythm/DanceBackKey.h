#pragma once
// The device's back key does what the back button of the screen on top does:
// the settings panel cancels, the begin panel goes home, the result panel goes back
// to the begin panel, and the dance stops (as its stop button does).
#include "engine/core/Object.h"

namespace Rhythm {

class DancePanelSet;
class DancePanelBegin;
class DancePanelEnd;
class DanceButtonControl;

class DanceBackKey : public engine::Component {
    ENGINE_TYPE(DanceBackKey)
public:
    // content
    DancePanelSet* settings = nullptr;
    DancePanelBegin* begin = nullptr;
    DancePanelEnd* result = nullptr;
    DanceButtonControl* play = nullptr;

    void Update() override;
};

}  // namespace Rhythm
