#pragma once
// A ride entered for coins (the Ferris wheel, the carousel, the car): its
// trigger zone offers the enter button; entering hides the character, plays
// the ride's animation and sound and lets its camera take over; its exit button
// leaves one second later, now and then after an ad. With IsAutoExit the ride
// presses its own exit when its animation ends. One exit at a time: presses
// while one is under way (its second, or its ad) are ignored.
#include <functional>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine

namespace Park {

class PlayerMove;

class ThemeEnterControl : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(ThemeEnterControl)
public:
    static constexpr float kExitDelay = 1;   // seconds from the exit press to leaving

    // content
    bool IsAutoExit = false;                  // leaves by itself after the animation
    bool IsHideControl = true;                // the on-screen controls go off while riding
    engine::Animation* AniSet = nullptr;      // the ride's animation (its default clip)
    engine::Animator* ButtonAni = nullptr;    // the exit button's animator ("Press")
    engine::Weak<engine::GameObject> Sounds;  // the ride's sound object
    engine::Weak<engine::GameObject> PlayCamera;  // the ride's camera
    engine::Weak<engine::GameObject> ExitPanel;   // holds the exit button, shown while riding
    std::function<void(bool)> EnterCall;      // true on entering, false on leaving
    // state
    bool IsPlay = false;
    engine::Weak<engine::GameObject> MainCamera;  // taken on entering
    PlayerMove* MoveSet = nullptr;            // the character, from the zone
    bool exitPending = false;                 // an exit pressed and not yet left

    ThemeEnterControl();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Enter();
    void Exit();
    void Publish(engine::Fields& f) const override;

private:
    void ExitLater();
    void Leave();
};

}  // namespace Park
