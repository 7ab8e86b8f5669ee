#pragma once
// The way back home from the walk scenes.
#include "engine/core/Object.h"

class UIWalkScene : public engine::Component {
    ENGINE_TYPE(UIWalkScene)
public:
    UIWalkScene() { Bind("BackToChatty", &UIWalkScene::BackToChatty); }
    // Home through an interstitial, or at once without the ad service.
    void BackToChatty();
};
