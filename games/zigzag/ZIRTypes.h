#pragma once
// The records the zigzag runner's scene fills in: what can lie on the road,
// what a block does when the car touches it, and the cars of the shop.
#include <string>

namespace engine::ui {
class Button;
}

namespace Zigzag::Types {

// An object that can appear on a straight tile, drawn by weight.
struct ItemDrop {
    std::string droppedObject;  // template path
    int dropChance = 1;         // weight; 0: never drawn
};

// A message a block sends when the car touches it.
struct TouchFunction {
    std::string functionName = "ChangeScore";
    std::string targetTag = "GameController";  // the first object with this tag receives it
    float functionParameter = 100;
};

// One car of the shop.
struct ShopItem {
    engine::ui::Button* itemButton = nullptr;
    int lockState = 0;                    // 1 or more: unlocked
    int costToUnlock = 10000;
    std::string playerPrefsName = "Van1Unlock";  // stored 1 once bought
};

}  // namespace Zigzag::Types
