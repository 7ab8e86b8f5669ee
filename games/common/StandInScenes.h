#pragma once
// The scenes of games that are not built yet: a backdrop with the game's name,
// a note, buttons to the game's other screens ("Open_<scene>") and a way back.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace StandInScenes {

struct Settings {
    std::string scene;                 // the scene it stands in for
    std::string title;                 // the game's name, big
    engine::Color color;               // the backdrop
    std::string backScene;             // where its way back leads
    std::string backButton;            // the way back's name ("BackToGames", "BackToChatty", "BackToMenu")
    std::string backCaption = "Back";  // the way back's caption
    bool throughAd = false;            // the way back goes through an interstitial
    bool showSceneName = false;        // the note names the scene
    std::vector<std::string> others;   // the game's other screens, a button each
};

// Builds the stand-in scene.
void Build(const Settings& settings);

}  // namespace StandInScenes
