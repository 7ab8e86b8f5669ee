#pragma once
// The one ring of the sky flight: it glides to where the controller sends it,
// spins its edge, and judges the bird once the bird has flown past it: through
// it, the next ring; beside it, a life lost.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGGameController;

class SFGRing : public engine::Component {
    ENGINE_TYPE(SFGRing)
public:
    // content
    float ringSize = 3;                              // how near the bird must pass
    float spinSpeed = 100;                           // degrees per second of the edge
    float speedBoost = 2;                            // added to the bird's speed per ring
    engine::GameObject* missEffect = nullptr;        // shown for 1.5 s after a miss
    std::shared_ptr<engine::AudioClip> sound;        // the pass sound
    engine::AudioSource* SoundSet = nullptr;         // its player
    engine::GameObject* ringEdges = nullptr;         // not read

    // state
    engine::Vector3 targetPosition;                  // where the ring moves to

    SFGRing();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void HideMissEffect();

private:
    void Judge();
    engine::Weak<SFGGameController> _game;           // found when the scene starts
};

}  // namespace SkyFlightGame
