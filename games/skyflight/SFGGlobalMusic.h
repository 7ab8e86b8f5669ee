#pragma once
// The sky flight's music: one object that plays on from the menu into the
// flight and back, and goes when any other scene loads, so the tune never
// follows the child home. A copy that a scene brings while one already plays
// removes itself.
#include <string>

#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGGlobalMusic : public engine::Component {
    ENGINE_TYPE(SFGGlobalMusic)
public:
    // content
    std::string musicTag = "Music";            // the tag every music object carries

    // state
    float instanceTime = 0;                    // seconds this object has lived

    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // The scenes it plays on.
    static bool PlaysIn(const std::string& scene);

private:
    void SceneLoaded(const std::string& scene);
};

}  // namespace SkyFlightGame
