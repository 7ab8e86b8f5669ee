#pragma once
// What every little story of a home scene shares. A story listens to the
// character's MoveComplete and starts when the event carries its action number
// (once: the same number during a run is ignored). It then plays its sound
// schedule on the character's voice (clip i ClipTime[i] seconds after the
// start) and runs its own start. It stops at once when the character enters
// again (-1) or another action starts: every pending step and sound is
// cancelled, its props hidden and its bools turned off; a story that moves the
// character also stops that movement and puts it back on its idle spot, and one
// that took the character's touches (isMove) gives them back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class StoryMember : public engine::Component {
public:
    // content
    engine::Weak<PlayerAniController> playerControl;            // the character (the first found when absent)
    int CurrentAniType = 4;                                      // the action number that starts the story
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;      // the sound schedule: clip i ...
    std::vector<float> ClipTime;                                 // ... ClipTime[i] seconds after the start
    float MoveTime = 10;                                         // seconds, after which it ends by itself

    // state
    bool IsMove = false;                                         // the story is running

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    // The character's MoveComplete: starts, ignores or stops the story.
    virtual void OnMoveComplete(int e);

protected:
    // What the member does when its number arrives (after IsMove and the sounds).
    virtual void StoryStart() = 0;
    // What a cut-short run undoes: props, bools, camera. `entered`: the character came in again.
    virtual void StoryStop(bool entered) { (void)entered; }

    // Starts a run: IsMove, the sound schedule, the member's own start.
    void Begin();
    // Seconds the sound schedule waits before its first entry counts.
    virtual float SoundDelay() const { return 0; }
    // The story ran to its end: nothing is pending any more, the story is idle.
    void Finish();
    // Cuts the story short (the skeleton's cancel).
    void Cancel(bool entered);
    // Calls `fn` after `seconds` of game time, unless the run is cancelled first.
    void After(float seconds, std::function<void()> fn);
    // Plays the sound schedule; `delay` seconds are added to every entry.
    void StartSounds(float delay = 0);
    // Makes `clip` the voice's clip and plays it (absent clips are skipped).
    void PlayOnVoice(const std::shared_ptr<engine::AudioClip>& clip);
    // Clip `i` of the schedule, none when absent.
    std::shared_ptr<engine::AudioClip> Clip(int i) const;

    PlayerAniController* character() const { return playerControl.get(); }
    engine::Transform* characterTransform() const;
    engine::Animator* characterAnimator() const;
    void SetCharacterBool(const char* name, bool on) const;
    void SetCharacterTrigger(const char* name) const;
    // Shows or hides an object that may be absent.
    static void Show(const engine::Weak<engine::GameObject>& object, bool on);

    // Set by members: the story moves the character (its tweens are killed and it goes back to
    // its idle spot on a cut), and the story took the character's touches (isMove).
    bool MovesCharacter = false;
    bool TakesTouches = false;
    // Prologues listen only to the entry.
    bool ListensToActions = true;

private:
    int _run = 0;  // grows with every start and cut, so that a late call of an old run does nothing
};
