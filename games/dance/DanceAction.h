#pragma once
// The swipe reader of the two swipe-dance screens: a finger that travels past the
// threshold is read once as one of six moves, and the character dances it (on the
// practice screen only the selected move, on the free-dance screen any move but a
// locked diagonal).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class DanceActionUI;
class DanceSceneUI;

class DanceAction : public engine::Component {
    ENGINE_TYPE(DanceAction)
public:
    // The moves; their names are the trigger names of the dancer and of the guide hand.
    enum class DanceType { Up = 0, Down = 1, Left = 2, Right = 3, LeftDown = 4, RightDown = 5 };
    static constexpr int kMoves = 6;
    static const char* Name(DanceType type);
    // The move class: 0 for the diagonals, 1 for left and right, 2 for up and down.
    static int ClassOf(DanceType type);
    // The diagonals are paid for by the day.
    static bool IsPaid(DanceType type) { return type == DanceType::LeftDown || type == DanceType::RightDown; }
    // The move's stored flag is 1.
    static bool IsUnlocked(DanceType type);

    // content
    bool isAction = true;                               // practice screen (false: free dance)
    engine::GameObject* touchParticle = nullptr;        // a sparkle widget under the finger
    engine::Animator* playerAnim = nullptr;             // the dancer
    engine::AudioSource* touchSource = nullptr;         // plays the swipe sound
    std::shared_ptr<engine::AudioClip> touchChip;       // the swipe sound
    DanceActionUI* actionUI = nullptr;                  // the practice screen
    DanceSceneUI* danceUI = nullptr;                    // the free-dance screen

    // state
    engine::Vector3 TouchBegin;           // where the finger went down, pixels
    bool isCanClick = true;               // this touch is still being read
    float MoveDistance = 40;              // threshold in pixels; 19200 / screen width from the start
    DanceType currentType = DanceType::Up;  // the move selected on the practice screen
    float distanceX = 0, distanceY = 0;   // the swipe so far

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Dances `type` as the screen allows; with `touchSound`, also the swipe sound and the screen's effect.
    void PlayAction(DanceType type, bool touchSound);
    // The end pose (the dancer's flag "End").
    void PlayEndDance();

private:
    void Read(engine::Vector2 finger);
    void Perform(DanceType type, bool touchSound);
    void Follow(engine::Vector2 finger);
};
