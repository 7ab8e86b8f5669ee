#pragma once
// The road crossing's small content records: lane templates with weights,
// dropped items, powerups, what a block does when touched, and shop items.
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace RoadCrossing::Types {

// A lane template and how often it comes.
struct Lane {
    std::string laneObject;     // template path
    int laneChance = 1;         // weight in the draw; 0 leaves it out
    float laneWidth = 1;        // x advance after this lane
    float itemChance = 1;       // 0 to 1: chance that an item is put on it
};

// An item template that lanes may carry.
struct ObjectDrop {
    std::string droppedObject;  // template path
    int dropChance = 1;         // weight in the draw
};

// A timed effect that scene objects start by index.
struct Powerup {
    std::string startFunctionA = "SetScoreMultiplier";  // sent to the controller at the start
    float startParamaterA = 2;
    std::string startFunctionB = "SetScoreMultiplier";
    float startParamaterB = 2;
    float duration = 10;        // the length in the scene; at run time the seconds left
    float durationMax = 0;      // the length, taken from `duration` at the start
    std::string endFunctionA = "SetScoreMultiplier";    // sent to the controller at the end
    float endParamaterA = 1;
    std::string endFunctionB = "SetScoreMultiplier";
    float endParamaterB = 1;
    engine::GameObject* icon = nullptr;  // shown while it runs; its child "FillAmount" shows the time left
};

// A message a block sends when it is touched.
struct TouchFunction {
    std::string functionName = "CancelMove";
    std::string targetTag = "Player";   // "TouchTarget": the touching object, with the block's placement
    float functionParameter = 0;
};

// A character on sale in the shop.
struct ShopItem {
    engine::ui::Button* itemButton = nullptr;
    int lockState = 0;                  // 1 or more: unlocked
    int costToUnlock = 100;
    std::string playerPrefsName = "FroggyUnlock";  // stored 1 once bought
};

}  // namespace RoadCrossing::Types
