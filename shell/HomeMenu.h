#pragma once
// The home scene's menu, built into whichever home scene is registered as
// "GameScene": the canvas "UIReplace" with the menu's buttons ("MainPanel"),
// its panels ("MoreAppPanel", "FullScreenMorePanel", "RatePanel", "ExitPanel",
// "ScreenShotPanel"), the more-apps page ("_moreAppsPanel", opened by
// "_moreAppsBtn"), the more-apps prompt ("MorePanel") and their controllers.
#include <functional>
#include <string>
#include <vector>

class UIOutDoor;

namespace HomeMenu {

// What the menu needs of the home scene's character; empty members do nothing.
struct Character {
    std::function<void(const std::string&)> clickAniButton;  // plays action number "n"
    std::function<void()> enterScreen;                       // brings the character in again after a photo
    // The character's little stories: a captioned button each, along the bottom edge.
    struct Story {
        int number;           // the action number the button asks for
        std::string caption;
    };
    std::vector<Story> stories;
};

// Builds the menu inside the current scene build; returns its controller.
UIOutDoor& Build(const Character& character = {});

}  // namespace HomeMenu
