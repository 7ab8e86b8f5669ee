#pragma once
// Clip animation: a component beside (or instead of) the animator that plays
// named clips on its object's parts, without a state machine:
//
//   auto& anim = button.AddComponent<engine::Animation>();
//   anim.AddClip(pulse, "Pulse", 0.6f, engine::WrapMode::Loop).Event(0.5f, "Beat");
//   anim.clip = "Pulse";                 // the default clip, played when switched on
//   anim.Play("Pulse");  anim["Pulse"]->speed = -1;  anim.Stop();
//
// A clip's curves run over its normalized time (0 to 1 over `length` seconds)
// and move parts as offsets from their rest pose, as the animator's motions do
// (AnimationClip.h); the rest pose is taken when the part is first bound (when
// the component wakes, or when a clip is added later). Each frame every
// playing clip moves on by game time x its speed; a negative speed plays it
// backwards. Wrap modes: Once stops at the end it plays towards (its end, or
// its start backwards), leaving its last pose, and goes back to that clip's
// start for the next Play; Loop starts again; ClampForever holds its last pose
// and stays playing until stopped. Play starts a stopped clip at its start: 0
// forwards, the length backwards.
//
// Events call the named operation on every component of the object
// (GameObject::SendMessage) when the clip's time passes their normalized time,
// once per pass, in the order passed: backwards, in reverse order. An event at
// 1 fires at the end of a forward pass, one at 0 when a forward pass starts
// (and at the end of a backward pass).
//
// Layers and weights: clips on a higher layer take their weight first, the
// layers below share what is left; clips on one layer blend by their weights.
// Play stops the other clips on its layer; CrossFade fades them out while the
// clip fades in. A stopped clip leaves its parts where they are.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PosedParts.h"
#include "engine/core/Object.h"

namespace engine {

enum class WrapMode { Once, Loop, ClampForever };

// One clip of an Animation and how it plays.
class AnimationState {
public:
    // content
    std::string name;
    AnimationClip clip;
    float length = 1;                 // seconds of one pass at speed 1
    float speed = 1;                  // negative: backwards
    WrapMode wrapMode = WrapMode::Once;
    int layer = 0;
    float weight = 1;                 // 0 to 1 against the other clips
    std::vector<AnimatorEvent> events;

    // Calls `function` when the clip passes `normalizedTime` (kept in time order).
    AnimationState& Event(float normalizedTime, std::string function, std::string argument = "");
    // An int event: the operation gets `value` as its argument's text.
    AnimationState& Event(float normalizedTime, std::string function, int value);

    // state
    float time = 0;                   // seconds into the clip
    bool enabled = false;             // playing
    float normalizedTime() const { return length > 0 ? time / length : 0.f; }
    void SetNormalizedTime(float t) { time = t * length; }

private:
    friend class Animation;
    std::vector<int> _partOf;         // [curve] -> part index, -1 when not found
    bool _fresh = false;              // started and not stepped: events at its start time are due
    float _fadeTarget = 1, _fadeSpeed = 0;  // weight per second towards the target; 0: no fade
};

class Animation : public Component {
    ENGINE_TYPE(Animation)
public:
    // content
    std::string clip;                 // the default clip's name; empty: the first added
    bool playAutomatically = true;    // plays the default clip when switched on

    // Adds (or replaces) the clip `name`; its parts are bound at once when the component is awake.
    AnimationState& AddClip(AnimationClip clip, std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    int GetClipCount() const { return int(_states.size()); }
    // The clip's state; nullptr when absent.
    AnimationState* operator[](std::string_view name) { return Find(name); }
    const AnimationState* operator[](std::string_view name) const { return Find(name); }
    // Seconds of the clip; 0 when absent.
    float ClipLength(std::string_view name) const;

    // Plays the default clip, or the named one, stopping the others on its layer. False (and a warning) when absent.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in over `seconds` while the others on its layer fade out.
    bool CrossFade(std::string_view name, float seconds = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    // Back to the start of every clip (or one), playing or not.
    void Rewind();
    void Rewind(std::string_view name);
    // Writes the pose of the playing clips now, without moving time.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Publish(Fields& f) const override;

private:
    AnimationState* Find(std::string_view name) const;
    void BindParts(AnimationState& s);
    void StartClip(AnimationState& s);
    // Moves a clip on; false when an event destroyed the object.
    bool Advance(AnimationState& s, float seconds);
    bool FireEvents(AnimationState& s, float before, float after);

    // state
    std::vector<std::unique_ptr<AnimationState>> _states;  // stable: game code holds them
    PosedParts _parts;
    bool _bound = false;
    unsigned _generation = 0;  // grows at every Play, Stop and Rewind
    std::vector<std::array<float, 9>> _left, _sumWeight, _sumValue;  // scratch of Sample
};

}  // namespace engine
