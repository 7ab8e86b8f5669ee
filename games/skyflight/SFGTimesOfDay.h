#pragma once
// The times of day of the sky flight: each run moves on to the next one (one
// index shared by every scene, back to the first after the last), switching
// its light on and giving the sky and the fog its colours.
#include <vector>

#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGTimesOfDay : public engine::Component {
    ENGINE_TYPE(SFGTimesOfDay)
public:
    struct TimeOfDay {
        engine::GameObject* light = nullptr;   // its light, switched on while it lasts
        engine::Color sky;                     // the sky's colour
        engine::Color fogColor;
    };
    // content
    std::vector<TimeOfDay> timesOfDay;
    bool changeOnStart = true;                 // moves on when the scene starts

    SFGTimesOfDay();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void NextTimeOfDay();

    // The entry in use; shared by all scenes, 0 again in a fresh run.
    static int index;
};

}  // namespace SkyFlightGame
