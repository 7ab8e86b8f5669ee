#pragma once
// The pipe catalogue: every kind of piece with its pictures and the sides it
// opens to in its unturned position. One instance lives for the whole visit.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Pipes {

class PipesManager : public engine::Component {
    ENGINE_TYPE(PipesManager)
public:
    struct Pipe {
        struct Path {
            bool enabled = false;        // opens to this side
        };
        static inline const std::string defaultIdentifier = "None";
        std::string identifier;          // what Level::Cell::pipeIdentifier names
        std::string sprite;              // picture at rest; empty: nothing shown
        std::string connectSprite;       // picture while the flow reaches it
        Path leftPath, topPath, rightPath, bottomPath;
    };
    // content
    std::vector<Pipe> pipes;
    // the live catalogue
    static inline PipesManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Pipes
