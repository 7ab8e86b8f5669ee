#pragma once
// A row of the jump game: lays its first platforms across the lane, then puts
// a new platform at its own place every `waitTime` seconds of unfrozen play.
// Retired, it stops, slides back out of the way, lets its platforms go and is
// parked for reuse or removed.
#include "engine/core/Object.h"

namespace GameJump {

class GameJumpManager;

class SpawnerController : public engine::Component {
    ENGINE_TYPE(SpawnerController)
public:
    // content
    int initialPlanes = 7;                    // platforms laid when the row starts
    engine::Vector3 planeMoveDirection;       // which way its platforms travel

    // state
    bool stopRandom = true;                   // not spawning
    float planeSpeed = 0;                     // its platforms' speed
    float waitTime = 0;                       // seconds between platforms

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Starts again after being parked.
    void Restart();
    // Stops spawning, stops its platforms and starts sliding back.
    void Retire();
    bool removing() const { return _removing; }

private:
    void Begin();
    void PlacePlane(engine::Vector3 position);
    void Park();

    engine::Weak<GameJumpManager> _manager;
    float _waited = 0;      // unfrozen seconds since the last platform
    bool _removing = false; // sliding back after being retired
};

}  // namespace GameJump
