#pragma once
// The jump game's starting platform: waits out of sight behind its place,
// slides in when the start button is pressed, and after the character's first
// hop backs away until it is out of view, then is removed.
#include "engine/core/Object.h"
#include "engine/render/Visibility.h"

namespace GameJump {

class PlayerController;
enum class GameEvent;

class FirstPlaneController : public engine::Component, public engine::VisibilityListener {
    ENGINE_TYPE(FirstPlaneController)
public:
    // content
    PlayerController* playerController = nullptr;

    // state
    engine::Vector3 initialPos;   // its place

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBecameInvisible() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::Routine SlideIn();
    engine::Routine BackAway();
    bool _leaving = false;        // backing away after the first hop
    bool _away = false;           // moving back now
};

}  // namespace GameJump
