#pragma once
// Tweens: a value moved from where it is to where it should be over time.
// Moves, turns and scales of an object, a float or a colour through a setter,
// and paths through waypoints:
//
//   Tween::Move(hand.transform(), endPos, 1.5f).SetLoops(-1);         // again and again
//   Tween::Scale(label, {1.2f, 1.2f, 1}, 0.2f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//   Tween::Path(player, waypoints, 0.5f).SetEase(Ease::InOutQuad)
//       .OnWaypointChange([](int i) { if (i == 3) Bounce(); })
//       .OnComplete([] { Land(); });
//   Tween::Path(player, waypoints, 1.5f).SetSpeedBased().SetLookAt(0.1f);  // 1.5 units a second, facing ahead
//
// Timing. A tween starts on the first frame after it is made (after its delay):
// then it takes its start value from the target (position, rotation, scale;
// floats and colours are given theirs) and runs for `duration` seconds of game
// time, or, speed based, at `duration` units a second (degrees for turns, value
// units for floats) over the distance it has to cover. Tweens run in one pass
// before the components' updates. Game time stops at time scale 0; SetUnscaled
// runs a tween on unscaled time.
//
// Loops: count passes (-1: without end); a restart loop jumps back to the start
// at each pass, a yoyo loop runs back. PlayBackwards runs the whole timeline back
// to its start. The finished callback fires when the tween reaches the end it
// plays towards (its end forwards, its start backwards; never for endless loops
// forwards); a finished tween is then killed unless SetAutoKill(false) keeps it
// for Restart, Rewind or PlayBackwards.
//
// Ownership. A tween belongs to its target's object (the transform's object, or
// the owner given for a float or colour). When that object is destroyed its
// tweens end silently: no callback, no access to the target. A switched off
// object's tweens go on. A new tween of the same kind on the same target (a
// position, a rotation, a scale; a float or colour with the same channel)
// replaces the running one, whose callbacks never fire. Moves and paths are the
// same kind: both drive the position.
//
// Paths: the object's position when the path starts is waypoint 0, the given
// points are waypoints 1 to n. The curve is a Catmull-Rom spline through every
// waypoint (each end's missing neighbour is the mirror of the next point), cut
// into 8 samples per segment; the object moves along it at an even speed over
// the eased time. OnWaypointChange gets the index of each waypoint as the
// object reaches it, in the order reached (0 when each forward pass starts;
// descending when it runs back). Facing the path turns the object to look
// `lookAhead` of the path's length ahead; upright (the default) holds its up
// axis to the world's vertical, so it only turns about it.
//
// A `Tween` is a handle: copies name the same tween, and a handle to a tween
// that has ended (or the empty handle) does nothing and reads as inactive.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// How a tween's progress (0 to 1 over time) maps to its value's progress.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    OutBack,    // overshoots a little, then settles (not for rotations, which stop at the end)
    OutBounce,  // bounces at the end like a dropped ball
};
// The eased progress at `t` (0 to 1).
float EaseValue(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // Moves the object to `to` (world position).
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    // Turns the object to the Euler angles `to` (degrees), the shorter way.
    static Tween Rotate(Transform& target, Vector3 to, float duration);
    static Tween LocalRotate(Transform& target, Vector3 to, float duration);
    // Scales the object to `to` (local scale).
    static Tween Scale(Transform& target, Vector3 to, float duration);
    // Tweens a number from `from` to `to`, handing each value to `setter`.
    static Tween Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter,
                       int channel = 0);
    // Tweens a colour (alpha too) from `from` to `to` through `setter`.
    static Tween Colour(Object& owner, Color from, Color to, float duration, std::function<void(Color)> setter,
                        int channel = 0);
    // Follows waypoints in world space from the object's position (see the top).
    static Tween Path(Transform& target, std::vector<Vector3> waypoints, float duration);
    // Follows waypoints in the parent's space.
    static Tween LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration);

    // Ends every tween of the object (the one given or a transform's); with
    // `complete` they first jump to their ends and their callbacks fire. Returns how many.
    static int Kill(const Object& owner, bool complete = false);
    static int Kill(const Transform& target, bool complete = false) { return Kill(target.gameObject(), complete); }
    // Running tweens in the whole run.
    static int ActiveCount();

    // Settings, read when the tween starts (a delay also before a restart).
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // `duration` is a speed (units a second) instead of seconds.
    Tween& SetSpeedBased(bool on = true);
    // Runs on unscaled time (on through a pause).
    Tween& SetUnscaled(bool on = true);
    // Kept once finished (false), for a later Restart, Rewind or PlayBackwards.
    Tween& SetAutoKill(bool on);
    // Paths only: faces along the path, looking `lookAhead` (0 to 1 of its length) ahead. An
    // object whose front is not its forward axis gives `frontYaw`, the degrees about its up
    // axis from its forward to its front (180: it faces its back axis, -z).
    Tween& SetLookAt(float lookAhead, bool upright = true, float frontYaw = 0);
    Tween& OnComplete(std::function<void()> fn);
    // Paths only: the index of each waypoint reached.
    Tween& OnWaypointChange(std::function<void(int)> fn);

    // Goes on in the direction it plays; PlayForward and PlayBackwards set the direction.
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Pause();
    // Back to the start and plays forward (the delay again).
    void Restart();
    // Back to the start, paused.
    void Rewind();
    // Jumps to the end it plays towards and finishes (callback, then killed unless kept).
    void Complete();
    // Ends the tween; with `complete` it first jumps to its end and its callback fires.
    void Kill(bool complete = false);

    // Not killed, not ended with its object.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;
    // Seconds of one pass (known once a speed-based tween has started).
    float Duration() const;
    // Passes completed.
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenRunner;
    Tween(int slot, uint32_t generation) : _slot(slot), _generation(generation) {}
    int _slot = -1;
    uint32_t _generation = 0;
};

}  // namespace engine
