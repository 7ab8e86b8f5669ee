#pragma once
// The road crossing's character: hops one grid cell at a time (forward +x,
// backward -x, right -z, left +z), keeps one move waiting while a hop is under
// way, scores each new furthest row, rides carriers, turns back when pushed,
// dies, comes back and celebrates. Its destination and speed factor are one
// value for every character of the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/roadcrossing/RCGSounds.h"

namespace engine {
class Animator;
class Animation;
}  // namespace engine

namespace RoadCrossing {

class RCGPlayer : public engine::Component {
    ENGINE_TYPE(RCGPlayer)
public:
    // content
    int moveScore = 1;                        // score per new furthest row
    float speed = 2.8f;                       // hop speed, units per second
    engine::GameObject* moveLimits = nullptr; // kept at the character's x
    float moveHeight = 0;                     // y of every hop's destination
    std::string animationMove, animationCoin, animationSpawn, animationVictory;  // clip names
    engine::Animator* animatorObject = nullptr;  // when set, a hop plays its state "Jump"
    std::vector<std::string> deathEffect;     // effect template per way of dying
    bool isInvulnerable = false;              // Die is ignored
    std::vector<Clip> soundMove, soundCoin;
    std::string soundSourceTag = "GameController";

    // state
    int moveProgress = 0;                     // furthest whole x that has scored
    engine::GameObject* gameController = nullptr;  // receives "ChangeScore" and "ChangeLives"
    bool isMoving = false;
    engine::Vector3 previousPosition;         // where the last hop began
    float moveDelay = 0;                      // while above 0, moves are only recorded
    std::string nextMove = "stop";            // the recorded move; "stop": none
    std::string currentMove;                  // the last move started
    engine::Weak<engine::GameObject> attachedToObject;  // the carrier being ridden
    bool isVictorious = false;

    // Shared by every character: the hop's destination and the speed factor.
    static engine::Vector3 targetPosition;
    static float speedMultiplier;

    RCGPlayer();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Hops one cell in `moveDirection` ("forward", "backward", "right", "left").
    void Move(const std::string& moveDirection);
    // Turns the hop back to where it began and holds moves for `moveDelayTime` seconds.
    void CancelMove(float moveDelayTime);
    // Hops land at the height of `target` from now on.
    void ChangeHeight(engine::Transform* target);
    void AddCoin(float addValue);
    void Die(int deathType);
    void Spawn();
    void SetPlayerSpeed(float setValue);
    // Rides `attachedObject`, standing at its origin.
    void AttachToThis(engine::Transform* attachedObject);
    void Detach();
    void Victory();

private:
    engine::Animation* ClipPlayer() const;
    void SendToController(const char* message, float value) const;
};

}  // namespace RoadCrossing
