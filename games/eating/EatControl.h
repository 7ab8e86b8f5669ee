#pragma once
// Feeding and tricks on the character of the eating scene: the held food
// follows the finger (within reach of the mouth) while the head follows it;
// touching the mouth opens it, letting go there eats the food with a sound,
// letting go anywhere else throws it away. Action numbers start the tricks and
// are announced to the props that join them.
#include <memory>
#include <string>

#include "engine/anim/AimSolver.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class AimBoxing;

class EatControl : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(EatControl)
public:
    static constexpr const char* FoodTag = "Food";
    // The world point whose distance from the camera is the drag's depth.
    static constexpr engine::Vector3 DragDepthPoint{0, 0, -6.5f};
    // Where the held food may go: x and y in world units.
    static constexpr float MinX = -1, MaxX = 1, MinY = -0.5f, MaxY = 2.5f;

    // content
    engine::Animator* PlayerAnimator = nullptr;
    engine::AudioSource* AudioSet = nullptr;         // the eating sound's player
    std::shared_ptr<engine::AudioClip> EatClip;
    engine::Weak<engine::AimSolver> AimIKSet;        // the head's aim rig; may be absent
    engine::Weak<AimBoxing> AimControl;              // the point the head aims at
    // state
    engine::Vector3 MovePos;                         // the finger with the drag's depth
    engine::Vector3 screenSpace;                     // DragDepthPoint on screen; z is the drag's depth
    engine::Weak<engine::GameObject> CurrentFood;    // the food being dragged
    bool CanEatFood = false;                         // the food touches the mouth
    bool IsStart = true;                             // the next held frame begins a drag
    engine::Event<int> ActionCall;                   // an action started, with its number

    EatControl();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // A new food in the hand; one still held is thrown away first.
    void TakeFood(engine::GameObject* food);
    void MoveBegin(engine::Transform* trans);
    void MoveEnd();
    // Starts action `index` unless it is playing or being entered already.
    void PlayAction(int index);
    // True when the animator has a state for action `index`.
    bool HasAction(int index) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
