#pragma once
// Button operations that open a link, load a scene or start the scene again.
#include <string>

#include "engine/core/Object.h"

namespace Zigzag {

class ZIRLoadLevel : public engine::Component {
    ENGINE_TYPE(ZIRLoadLevel)
public:
    ZIRLoadLevel();
    void LoadURL(const std::string& urlName);
    void LoadLevel(const std::string& levelName);
    void RestartLevel();
};

}  // namespace Zigzag
