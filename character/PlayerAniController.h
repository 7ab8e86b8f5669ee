#pragma once
// The animated character of the home scene. It tells taps on its body parts from
// swipes, answers each with a touch animation and a sound, plays big actions when
// an action button asks (paced against ads), tells the voice-repeat machine when
// it is busy, and announces what happens through five events. One component
// serves every character; CurrentPlayerType selects the small differences.
//
// It drives its animator only by named parameters ("EnterGame", "EnterTouch",
// "TouchType", "EnterAction", "ActionType", "HeadFall", "Speak", "Listen") and by
// reading the tag and name of the current and next state.
//
// It writes the voice-repeat machine's state and is that machine's
// VoiceRepeatCharacter; its head sounds listen to HeadFallCall.
#include <memory>
#include <string>
#include <vector>

#include "character/RepeatStateMachine.h"
#include "character/VoiceRepeatCharacter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}
class PlayerAniController : public engine::Component, public VoiceRepeatCharacter {
    ENGINE_TYPE(PlayerAniController)
public:
    enum class PlayerType {
        Tyrannosaurus = 0, Panda = 1, Clown = 2, Mouse = 3, ParrotCouple = 4, Cat = 5, Dog = 6, SweetGirl = 7,
        ThreeLion = 8, ThreeElephant = 9, ThreeGiraffe = 10, Crocodile = 11, Rabbit = 12, Fox = 13, KingKong = 14,
        PrettyGirl = 15, Giraffe = 16, Donkey = 17, Elephant = 18,
    };
    enum class SceneType { OutDoor = 0, KitchenRoom = 1, LivingRoom = 2, BedRoom = 3 };
    // Listeners get the controller and one number.
    using EventHandler = engine::Event<PlayerAniController*, int>;

    // content
    PlayerType CurrentPlayerType = PlayerType::Cat;
    SceneType CurrentScene = SceneType::OutDoor;
    std::vector<std::shared_ptr<engine::AudioClip>> BigActions;    // action n at n - 1
    std::vector<std::shared_ptr<engine::AudioClip>> TouchActions;  // touch t at t - 1; [6] also greets; type 7: last
    engine::Weak<engine::AudioSource> AudioSet;                    // the character's voice
    engine::Weak<engine::MeshRenderer> BlendShapes;                // shape "7": the sleeping face
    engine::Weak<engine::GameObject> PlayerPos;                    // the idle spot
    engine::Weak<engine::GameObject> HeadPos;                      // where the dizzy stars appear
    engine::Vector3 EffectOffset;                                  // added to HeadPos
    engine::Weak<engine::GameObject> ClickHeadEffect;              // the dizzy stars (may be absent)

    // state
    engine::Vector3 startPosition;                 // local, at wake
    engine::Quaternion startRatate;                // local, at wake
    engine::Weak<engine::Animator> playerAni;
    engine::Vector3 TouchBegin;                    // pointer at the press, pixels
    bool isCanClick = true;                        // the press may still count as a touch
    float TouchBeginTime = 0;                      // game time of the press
    float MoveDistance = 80;                       // largest tap, smallest swipe, pixels
    int ClickHeadNumber = 0;                       // head taps in the current series
    float BeforeTime = 0;                          // game time of the last head tap
    bool isMove = false;                           // being dragged: touches off
    EventHandler MoveComplete, MovePrologue, ParticleSet, TouchCall, ListenCall;
    engine::Event<PlayerAniController*> HeadFallCall;  // the dizzy fall (the head sounds play the stars)
    engine::Weak<RepeatStateMachine> repeatSet;
    int ActionNumber = 1;                          // the action last asked for

    PlayerAniController();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Publish(engine::Fields& f) const override;

    // Entering the scene: stories stop, greeting, entry animation. It raises
    // MoveComplete(-1) first (stories stop; prologues start) and MovePrologue(0) after.
    void EnterScreen();
    // How many times the character has entered.
    int entryNumber() const { return _entryNumber; }
    // True the first time it is asked for the current entry (`seen` keeps the caller's last one):
    // a prologue claims the entry before it starts, so that hearing both entry events starts it once.
    bool ClaimEntry(int& seen) const;

    // A touch of type 1 to 8 (table in the .cpp): animation, sound, events.
    void ClickPartsAni(int type);
    // An action button: `name` is the action number in decimal.
    void ClickAniButton(const std::string& name);
    void AnimalAniSet(const std::string& name);
    // Starts the requested big action (after the ad pacing).
    void ActionAnimation();
    // A story or game move of another component: voice repeat waits, listeners hear `number`.
    void StartOtherAction(int number);
    void StartDrag();
    void EndDrag();
    // The guessing game took the action button (pretty girl only).
    void StopBigAction();

    // Plays `clip` on the voice: over what plays with `OneShot`; without `Repeat` not again while it plays.
    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip, bool Repeat, bool OneShot);
    void ResetPlayerIdlePos();
    void ResetPlayerStartPos();
    // The voice is silent and the state is tagged "Idle" or "Talk".
    bool IsCanSpeak() const override;
    void SetListenState(bool IsListen) override;
    void SetSpeakState(bool IsTalk) override;
    // Voice repeat to `state`, when there is a machine.
    void SetRepeatState(RepeatStateMachine::AnimalsStates state);
    // The action number or touch type of the current state, 0 for any other state.
    int GetCurrentAniType() const;
    int GetCurrentPartsType() const;
    void EnterSleep();
    void ExitSleep();

    // Which of the four behaviours this character has.
    bool TouchAlwaysRestarts() const;   // A
    bool PassesStoryActions() const;    // B: actions restart; 20 and 21 go to the stories
    bool ActionFromIdleSpot() const;    // C
    bool GetsDizzy() const;             // D: many quick head taps

private:
    void ReadTouch();
    void OnRelease();
    void HeadTapCount(int type);
    // The delayed dizzy check after a head tap.
    void HeadFallCheck();

    int _entryNumber = 0;
};

// The type's name ("Cat"), as scene names and the driver show it.
const char* PlayerTypeName(PlayerAniController::PlayerType type);
