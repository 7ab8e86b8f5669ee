#pragma once
// The home menu's way to the walk and rampage scenes: through the tips loading
// screen (which then loads NextSceneName), or straight to the walk scene that
// belongs to the chosen home background.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class UIChangeScene : public engine::Component {
    ENGINE_TYPE(UIChangeScene)
public:
    // content
    std::string SceneName = "LoadingTips";      // the loading screen to load
    std::string NextSceneName = "WalkScene";    // what the loading screen loads then
    std::vector<std::string> WalkSceneNames;    // walk scene of each background index ("": none)

    UIChangeScene();
    void ChangeScene();
    void GoWalkScene();
};
