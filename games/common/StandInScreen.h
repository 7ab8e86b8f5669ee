#pragma once
// A screen of a game that is not built yet: it says so, offers its game's
// other screens, and has a way back (its button and the back key).
#include <string>

#include "engine/core/Object.h"
#include "games/common/LeaveOnce.h"

class StandInScreen : public engine::Component {
    ENGINE_TYPE(StandInScreen)
public:
    // content
    std::string backScene;        // where the way back leads
    bool throughAd = false;       // the way back goes through an interstitial, as the home-bound scenes do

    StandInScreen();
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // The way back: the button and the back key.
    void GoBack();
    // Opens another screen of the same game.
    void Open(const std::string& scene);

private:
    LeaveOnce _leave;
};
