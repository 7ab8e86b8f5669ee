#pragma once
// A button in the world: while the finger holds it down and the game runs,
// it plays its click and sends its message every frame.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "games/roadcrossing/RCGSounds.h"

namespace RoadCrossing {

class RCGButtonFunction : public engine::Component {
    ENGINE_TYPE(RCGButtonFunction)
public:
    // content
    Clip soundClick;
    engine::GameObject* soundSource = nullptr;   // whose sound player plays the click
    engine::GameObject* functionTarget = nullptr;
    std::string functionName;
    std::string functionParameter;               // sent as text

    RCGButtonFunction();
    void Update() override;
    void ExecuteFunction();
};

}  // namespace RoadCrossing
