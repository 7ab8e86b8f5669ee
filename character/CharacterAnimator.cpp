#include "character/CharacterAnimator.h"

#include <string>
#include <vector>

#include "character/CharacterMotions.h"

using engine::AnimatorController;
using PlayerType = PlayerAniController::PlayerType;
namespace M = CharacterMotions;

namespace {
constexpr float kBlend = 0.15f;   // into a touch or an action
constexpr float kBack = 0.25f;    // back to idle

// Each action's phases ("action4", "action4_1", ...) and their lengths in seconds.
struct ActionPhases {
    int number;
    std::vector<std::string> names;
    float length;
};
const std::vector<ActionPhases>& Actions() {
    static const std::vector<ActionPhases> actions = {
        {1, {"action1", "action1_1", "action1_2"}, 1.2f},
        {2, {"action2", "action2_1", "action2_2"}, 1.5f},
        {3, {"action3", "action3_1", "action3_2"}, 1.6f},
        {4, {"action4", "action4_1", "action4_2", "action4_3", "action4_4", "action4_5"}, 0.8f},
        {5, {"action5", "action5_1", "action5_2", "action5_3", "action5_4", "action5_5", "action5_6"}, 0.7f},
        {6, {"action6", "action6_2", "action6_3", "action6_4"}, 1.5f},
        {7, {"action7"}, 2.0f},
        {20, {"action20"}, 1.5f},
        {21, {"action21", "action21_1", "action21_2"}, 1.0f},
    };
    return actions;
}

// A touch state entered on "EnterTouch" with its touch type, back to idle at its end.
void Touch(AnimatorController& c, const std::string& name, int type, float length, engine::AnimationClip motion,
           const std::string& then = "idle") {
    c.State(name, "PartsAni", length).Motion(std::move(motion));
    c.AnyState(name).When("EnterTouch").Equals("TouchType", type).Duration(kBlend).ToSelf();
    c.Transition(name, then).ExitTime(1).Duration(then == "idle" ? kBack : 0.05f);
}

// A state of its own entered by a trigger, back to idle at its end.
void Number(AnimatorController& c, const std::string& name, const std::string& tag, const std::string& trigger,
            float length, engine::AnimationClip motion) {
    c.Trigger(trigger);
    c.State(name, tag, length).Motion(std::move(motion));
    c.AnyState(name).When(trigger).Duration(kBlend);
    c.Transition(name, "idle").ExitTime(1).Duration(kBack);
}
// The stories' poses: each bool a story turns on shows its pose until it is off again. They are
// tagged "BigAction", so touches wait and voice repeat does not listen meanwhile.
void AddStoryPoses(AnimatorController& c) {
    using M::StoryPose;
    struct Pose {
        const char* parameter;
        const char* state;
        StoryPose pose;
        float length;
    };
    const Pose poses[] = {
        {"Action2_Move", "storyWalk", StoryPose::Walk, 0.6f},
        {"Move", "storyMove", StoryPose::Walk, 0.6f},          {"action4_move", "storyWalkBack", StoryPose::Walk, 0.6f},
        {"action5_move", "storyStep", StoryPose::Walk, 0.6f},  {"action5_step", "storyRun", StoryPose::Walk, 0.35f},
        {"Action1_Back", "storyGlide", StoryPose::Walk, 0.8f}, {"Fall", "storyFall", StoryPose::Fall, 0.8f},
        {"Land", "storyLand", StoryPose::Land, 0.5f},          {"action5_land", "storyThump", StoryPose::Land, 0.5f},
        {"action4_down", "storyDrop", StoryPose::Fall, 0.8f},  {"action5_roll", "storyRoll", StoryPose::Roll, 0.6f},
        {"Action1_Roaring", "storyRoar", StoryPose::Roar, 1.0f}, {"action4_Ledge", "storyClimb", StoryPose::Climb, 1.2f},
        {"Wash", "storyWash", StoryPose::Wash, 1.2f},
    };
    for (const Pose& p : poses) {
        c.Bool(p.parameter);
        c.State(p.state, "BigAction", p.length).Loop().Motion(M::Story(p.pose));
        c.Transition("idle", p.state).When(p.parameter).Duration(kBlend);
        c.Transition(p.state, "idle").WhenNot(p.parameter).Duration(kBack);
    }
    // Poses that follow each other while the earlier one's bool stays on.
    struct Chain {
        const char *from, *to, *when;
    };
    for (const Chain& n : {Chain{"storyStep", "storyRun", "action5_step"}, Chain{"storyStep", "storyRoll", "action5_roll"},
                           Chain{"storyRoll", "storyThump", "action5_land"}, Chain{"storyFall", "storyLand", "Land"},
                           Chain{"storyGlide", "storyRoar", "Action1_Roaring"}})
        c.Transition(n.from, n.to).When(n.when).Duration(kBlend);
    // The entry walk plays under the entry animation itself.
    c.Bool("Prologue");
    // Triggers of the stories: a juggle, and a jump on the trampoline.
    Number(c, "storyJuggle", "BigAction", "Juggle", 3, M::Story(StoryPose::Juggle));
    Number(c, "storyJump", "BigAction", "Jump", 0.5f, M::JumpUp());
}
// The panda's limb-dragging tutorial: a waiting pose while a limb is to be dragged, the walk
// back to its spot, and a reaction to each limb that calls ActionEnd as it ends.
void AddPandaTutorial(AnimatorController& c) {
    c.Bool("Drag").Bool("Run").Trigger("EnterIdle");
    c.State("dragWait", "Drag", 1.2f).Loop().Motion(M::Listen());
    c.Transition("idle", "dragWait").When("Drag").Duration(kBlend);
    c.Transition("dragWait", "idle").WhenNot("Drag").Duration(kBack);
    c.State("run", "Run", 0.5f).Loop().Motion(M::Story(M::StoryPose::Walk));
    c.AnyState("run").When("Run").Duration(kBlend);
    c.Transition("run", "idle").WhenNot("Run").Duration(kBack);
    struct Reaction {
        const char* state;
        const char* trigger;
        engine::AnimationClip motion;
    };
    const Reaction reactions[] = {{"dragLeftHand", "DragLeftHand", M::Action(1, 0)},
                                  {"dragRightHand", "DragRightHand", M::HeadShake()},
                                  {"dragLeftFeet", "DragLeftFeet", M::FootLift(true)},
                                  {"dragRightFeet", "DragRightFeet", M::FootLift(false)}};
    for (const Reaction& r : reactions) {
        c.Trigger(r.trigger);
        c.State(r.state, "Drag", 1.6f).Motion(r.motion).Event(0.97f, "ActionEnd");
        c.AnyState(r.state).When(r.trigger).Duration(kBlend);
        c.Transition(r.state, "idle").ExitTime(1).Duration(kBack);
    }
    c.AnyState("idle").When("EnterIdle").Duration(kBack);
}

// The pretty girl's guessing games: her waiting pose, her guesses and signs, her joy and her sulk.
void AddGuessPoses(AnimatorController& c) {
    Number(c, "guessFinger", "GuessGame", "GuessFinger", 5, M::Guess());
    Number(c, "guessLeft", "GuessGame", "GuessLeft", 1, M::Turn(true));
    Number(c, "guessRight", "GuessGame", "GuessRight", 1, M::Turn(false));
    Number(c, "guessShitou", "GuessGame", "GuessShitou", 1.5f, M::Action(1, 0));
    Number(c, "guessBu", "GuessGame", "GuessBu", 1.5f, M::Action(2, 0));
    Number(c, "guessJiandao", "GuessGame", "GuessJiandao", 1.5f, M::Action(4, 0));
    Number(c, "guessYes", "GuessGame", "GuessYes", 1.5f, M::Action(5, 0));
    Number(c, "guessNo", "GuessGame", "GuessNo", 1.5f, M::HeadShake());
}

// The mouse's seven variants' special actions ("OtherAction_1" to "OtherAction_7").
void AddMouseActions(AnimatorController& c) {
    for (int v = 1; v <= 7; ++v)
        Number(c, "otherAction" + std::to_string(v), "BigAction", "OtherAction_" + std::to_string(v), 2,
               M::Action(v, 0));
}
}  // namespace

std::shared_ptr<AnimatorController> BuildCharacterController(PlayerType type, bool touchedOnLegs) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    c.Trigger("EnterGame").Trigger("EnterTouch").Trigger("EnterAction").Trigger("HeadFall");
    c.Int("TouchType").Int("ActionType").Bool("Speak").Bool("Listen");

    c.State("idle", "Idle", 2.4f).Loop().Motion(M::Idle());
    c.State("enter", "EnterGame", 1.8f).Motion(M::Enter());
    c.AnyState("enter").When("EnterGame").ToSelf();
    c.Transition("enter", "idle").ExitTime(1).Duration(kBack);

    // Listening and speaking poses, from the free states.
    c.State("listen", "Idle", 1.2f).Loop().Motion(M::Listen());
    c.State("talk", "Talk", 0.8f).Loop().Motion(M::Talk());
    c.Transition("idle", "talk").When("Speak").Duration(kBlend);
    c.Transition("listen", "talk").When("Speak").Duration(kBlend);
    c.Transition("idle", "listen").When("Listen").Duration(kBlend);
    c.Transition("listen", "idle").WhenNot("Listen").Duration(kBack);
    c.Transition("talk", "idle").WhenNot("Speak").Duration(kBack);

    // Touches; the head's second half sounds the head (the cat's own sound event).
    Touch(c, "touchHead", 1, 0.6f, M::HeadDuck(), "touchHead_1");
    c.State("touchHead").Event(0.05f, "ClickHeadSound");
    c.State("touchHead_1", "PartsAni", 0.8f).Motion(M::HeadShake()).Event(0.3f, "HeadSound");
    c.Transition("touchHead_1", "idle").ExitTime(1).Duration(kBack);
    Touch(c, "touchBelly", 2, 1.2f, M::BellyWobble());
    Touch(c, "touchFeet1", 3, 1.0f, M::FootLift(true));
    Touch(c, "touchFeet2", 4, 1.0f, M::FootLift(false));
    Touch(c, "turnLeft", 5, 1.0f, M::Turn(true));
    Touch(c, "turnRight", 6, 1.0f, M::Turn(false));
    Touch(c, "touchJump", 7, 1.0f, M::JumpUp());
    Touch(c, "touchLeg", 8, 1.2f, M::TailWag(touchedOnLegs));
    c.State("headFall", "PartsAni", 2.2f).Motion(M::FallOver());
    c.AnyState("headFall").When("HeadFall").Duration(0.1f).ToSelf();
    c.Transition("headFall", "idle").ExitTime(1).Duration(kBack);

    // Big actions: entered on "EnterAction" with their number, phase after phase.
    for (const ActionPhases& a : Actions()) {
        for (size_t i = 0; i < a.names.size(); ++i) {
            c.State(a.names[i], "BigAction", a.length).Motion(M::Action(a.number, int(i)));
            const std::string& then = i + 1 < a.names.size() ? a.names[i + 1] : "idle";
            c.Transition(a.names[i], then).ExitTime(1).Duration(then == "idle" ? kBack : 0.1f);
        }
        c.AnyState(a.names.front()).When("EnterAction").Equals("ActionType", a.number).Duration(kBlend);
    }

    AddStoryPoses(c);

    switch (type) {
        case PlayerType::Tyrannosaurus:  // its nap closes its eyes
            c.State("action3").Event(0.2f, "EnterSleep");
            c.State("action3_2").Event(0.8f, "ExitSleep");
            break;
        case PlayerType::Panda:
            Number(c, "dance1", "Music1", "OtherAction1", 4, M::Dance(false));
            Number(c, "dance2", "Music2", "OtherAction2", 4, M::Dance(true));
            Number(c, "fight", "Fight", "OtherAction3", 3, M::Fight());
            AddPandaTutorial(c);
            break;
        case PlayerType::PrettyGirl:
            Number(c, "guessHand", "GuessGame", "GuessHand", 6, M::Guess());
            AddGuessPoses(c);
            break;
        case PlayerType::Mouse:
            AddMouseActions(c);
            break;
        default:
            break;
    }
    return controller;
}
