#pragma once
// The start panel's hint, worded for the device: a click on a computer, a tap
// on a phone.
#include <string>

#include "engine/core/Object.h"

namespace Zigzag {

class ZIRTextByPlatform : public engine::Component {
    ENGINE_TYPE(ZIRTextByPlatform)
public:
    // content
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";  // no console build exists

    void Start() override;
};

}  // namespace Zigzag
