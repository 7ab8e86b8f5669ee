#pragma once
// Buttons' ways out of the road crossing (a link, a scene, the end of the run,
// a restart); the device's back key loads "Games" at once, adding no coins.
#include <string>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGLoadLevel : public engine::Component {
    ENGINE_TYPE(RCGLoadLevel)
public:
    RCGLoadLevel();
    void Update() override;

    void LoadURL(const std::string& urlName);
    void LoadLevel(const std::string& levelName);
    // Ends the run at once, through the scene's controller.
    void ShowOver();
    void RestartLevel();
};

}  // namespace RoadCrossing
