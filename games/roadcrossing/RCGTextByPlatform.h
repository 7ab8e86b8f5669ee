#pragma once
// A label whose text says how to start on this kind of device.
#include <string>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGTextByPlatform : public engine::Component {
    ENGINE_TYPE(RCGTextByPlatform)
public:
    // content
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";

    void Start() override;
};

}  // namespace RoadCrossing
