#pragma once
// The jump game's character: drops onto the starting platform once the start
// button is pressed, hops one row forward at each tap (never during a hop or
// before its landing dip ends), lands on the platform under it and rides
// along, scoring by the platform's kind, or falls when nothing is under it.
#include <string>

#include "engine/core/Object.h"
#include "games/jump/Template.h"

namespace engine {
class Animation;
class Rigidbody;
}  // namespace engine

namespace GameJump {

class GameJumpManager;
enum class GameEvent;

class PlayerController : public engine::Component {
    ENGINE_TYPE(PlayerController)
public:
    // content
    std::string playerJump = "Jump";       // the hop clip; its length is the hop's
    Template particle;                     // the coin pick-up effect
    float waitTimeToEnableTouch = 0.5f;    // seconds of the starting platform's slide
    GameJumpManager* manager = nullptr;

    // state
    int count = 0;                         // hops made
    bool isTouched = false;                // a hop (or its landing dip) is in progress
    bool touchDisable = true;              // taps are not taken yet

    PlayerController();
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // The end of the hop clip: a ray down finds the platform to land on, or the character falls.
    void Landing();
    // Leaves the platform it rides and falls (the platform is going away).
    void DropOff();
    // The hop just made: from where to where.
    engine::Vector3 hopFrom() const { return _from; }
    engine::Vector3 hopTo() const { return _to; }
    bool hopping() const { return _hopping; }

private:
    void OnGameEvent(GameEvent e);
    engine::Routine Appear();
    void Hop();
    void Fall();

    engine::Rigidbody* _body = nullptr;
    engine::Animation* _animation = nullptr;
    engine::Vector3 _place;                // where it stands at the start
    engine::Vector3 _from, _to;            // the current hop's line
    float _hopClock = 0, _hopLength = 0;   // seconds into the hop, and its length
    bool _hopping = false;
};

}  // namespace GameJump
