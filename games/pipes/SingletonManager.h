#pragma once
// Creates the objects that live for the whole visit of the puzzle (data
// manager, catalogue, sounds) when they do not exist yet, so any screen can
// be started alone.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Pipes {

class SingletonManager : public engine::Component {
    ENGINE_TYPE(SingletonManager)
public:
    struct Template {
        std::string name;
        std::function<void(engine::GameObject&)> build;   // adds the components
    };
    std::vector<Template> values;
    void Awake() override;
};

// The puzzle's persistent objects: "DataManager", "PipesManager", "AudioSources", "AudioClips", "Bubbles".
std::vector<SingletonManager::Template> PuzzleSingletons();

}  // namespace Pipes
