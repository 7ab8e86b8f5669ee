#pragma once
// The zigzag runner's car: drives forward by itself along its heading, swings
// round to the heading the game sends it (leaning into the turn), crashes when
// a scene object tells it to, and stops for good after a victory.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Zigzag {

class ZIRPlayer : public engine::Component {
    ENGINE_TYPE(ZIRPlayer)
public:
    // content
    float speed = 0.1f;                     // distance per second
    float turnSpeed = 100;                  // turn blend per second (1 and more: at once)
    std::vector<engine::GameObject*> wheels;  // not read
    std::string deathEffect;                // template made where the car crashes
    std::string animationVictory = "PlayerVictory";
    std::vector<std::shared_ptr<engine::AudioClip>> soundTurn;  // one plays at each turn
    std::string soundSourceTag = "GameController";

    // state
    engine::Transform* thisTransform = nullptr;
    engine::GameObject* gameController = nullptr;  // the object tagged "GameController"
    engine::GameObject* soundSource = nullptr;     // the object tagged soundSourceTag
    float turnDirection = 0;                       // the heading it turns to, degrees
    bool isVictorious = false;

    ZIRPlayer();
    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // A new heading to turn to (with a turn sound).
    void SetTurn(float direction);
    // After a continue: the new heading, one unit back from where it crashed.
    void SetRestartposition(float direction);
    // The crash: tells the game, leaves its effect and hides.
    void Die();
    // Stops driving and plays the victory clip.
    void Victory();

    float heading() const { return _heading; }

private:
    void Pose();
    float _heading = 0;  // current heading, degrees
    float _roll = 0;     // current lean, degrees
};

}  // namespace Zigzag
