#pragma once
// The rhythm game's screens, built into the scene's canvas: each builder makes one
// panel and its component, linked to the controller and to what it drives.
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
}

namespace Rhythm {

class DanceControl;
class DancePanelBegin;
class DancePanelSet;
class DancePanelBeginToReady;
class DancePanelReadyToDance;
class DanceProgressControl;
class DanceButtonControl;
class DancePanelShowEffect;
class DancePanelEnd;
class DanceHowToPlay;

namespace DanceScreens {

// What every screen plays its clicks on.
struct Clicks {
    DanceControl* control = nullptr;
    std::shared_ptr<engine::AudioClip> click;
};

DancePanelBegin& BuildBegin(engine::Transform& root, DanceControl& control, const Clicks& clicks);
DancePanelSet& BuildSettings(engine::Transform& root, DanceControl& control, const Clicks& clicks);
DancePanelBeginToReady& BuildTransition(engine::Transform& root, DanceControl& control);
DancePanelReadyToDance& BuildCountdown(engine::Transform& root, DanceControl& control);
// The arrow track, with the top bar under it.
DanceProgressControl& BuildTrack(engine::Transform& root, DanceControl& control);
DanceButtonControl& BuildPlayButtons(engine::Transform& root, DanceControl& control, const Clicks& clicks);
DancePanelShowEffect& BuildPopups(engine::Transform& root, DanceControl& control, engine::GameObject& head,
                                  engine::GameObject& comboHead);
DancePanelEnd& BuildResult(engine::Transform& root, DanceControl& control, const Clicks& clicks);
// The tutorial's hand over the start, up and beat buttons.
DanceHowToPlay& BuildTutorial(engine::Transform& root, DancePanelBegin& begin, DanceButtonControl& buttons);

}  // namespace DanceScreens
}  // namespace Rhythm
