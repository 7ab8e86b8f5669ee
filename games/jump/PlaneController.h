#pragma once
// A platform of the jump game: slides along its row's direction, may carry a
// coin, dips once under the character that lands on it (which allows the next
// hop), and is retired (parked for reuse, or removed) when it drifts out past
// the rows' ends, out of view away from the centre, or far behind.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Visibility.h"

namespace GameJump {

class GameJumpManager;

enum class PlaneType { One = 0, Two = 1, Three = 2 };

class PlaneController : public engine::Component, public engine::CollisionListener, public engine::VisibilityListener {
    ENGINE_TYPE(PlaneController)
public:
    // content
    PlaneType type = PlaneType::One;  // the score of a landing: 1, 2 or 3
    float bounceTime = 0.07f;         // seconds of each half of the dip
    float bounceLength = 0.2f;        // depth of the dip

    // state
    float speed = 0;                  // units a second
    engine::Vector3 dir;              // travel direction
    bool stopMoving = true;
    bool isBounce = false;            // a dip is running

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnBecameInvisible() override;

    // Shown and started again after being parked.
    void Restart();
    // Dips once (not while a dip runs); at its end the character may hop again.
    void Bounce();
    // Parks it (within the pool's limit) or removes it; hidden at once either way.
    // A parked platform stays switched on, unseen, far below the game.
    void Retire();
    bool parked() const { return _parked; }
    // The points a landing on this kind scores.
    int Points() const { return int(type) + 1; }

private:
    void Begin();
    bool CarriesCoin() const;

    engine::Weak<GameJumpManager> _manager;
    bool _parked = false;       // in the pool
    float _bounceClock = 0;     // seconds into the dip
    float _dipped = 0;          // how far down it is now
};

}  // namespace GameJump
