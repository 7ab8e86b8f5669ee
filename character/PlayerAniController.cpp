/*
 * Turns touches and action requests into animator parameters, voice clips and events. On one
 * route, Update follows a press, OnRelease classes it as a tap on a body part or a swipe, and
 * ClickPartsAni plays the reaction. On the other, AnimalAniSet parses an action number and
 * ActionAnimation starts it once the ad pacing calls back. What may start is decided from the tags
 * and names of the animator's states, so these strings must match the animator's. Listeners such
 * as ParrotPlayer follow along through the events, and a drag shuts out touches through isMove.
 */
#include "character/PlayerAniController.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/core/Time.h"
#include "shell/AdPacing.h"
#include "shell/PlayerPrefsKey.h"

using engine::Animator;
using engine::AnimatorStateInfo;
using AnimalsStates = RepeatStateMachine::AnimalsStates;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr float kTapSeconds = 0.2f;          // longest press that is still a tap
constexpr float kTapRayLength = 800;
constexpr float kSwipeScale = 38400;         // MoveDistance = this / screen width (80 at 480)
constexpr float kHeadSeriesSeconds = 2;      // head taps further apart start a new series
constexpr float kDizzyCheckDelay = 0.5f;
constexpr int kDizzyTaps = 5;                // counted taps after the first
constexpr const char* kPlayerAniLayer = "PlayerAni";
constexpr const char* kHeadFallCheck = "HeadFallCheck";

// Behaviours A to D of each character type, in the order of PlayerType.
struct Behaviour {
    // Read through TouchAlwaysRestarts, PassesStoryActions, ActionFromIdleSpot and GetsDizzy, in
    // that order.
    bool a, b, c, d;
    const char* name;
};
constexpr Behaviour kBehaviours[] = {
    {true, true, true, false, "Tyrannosaurus"}, {false, false, true, false, "Panda"},
    {false, true, false, false, "Clown"},       {false, true, false, false, "Mouse"},
    {false, false, false, false, "ParrotCouple"}, {true, true, true, true, "Cat"},
    {true, true, false, true, "Dog"},           {false, false, false, false, "SweetGirl"},
    {true, true, false, true, "ThreeLion"},     {true, true, false, true, "ThreeElephant"},
    {true, true, false, true, "ThreeGiraffe"},  {true, true, false, true, "Crocodile"},
    {false, false, false, false, "Rabbit"},     {true, true, true, false, "Fox"},
    {true, true, true, false, "KingKong"},      {false, false, false, false, "PrettyGirl"},
    {true, true, false, false, "Giraffe"},      {true, true, false, false, "Donkey"},
    {false, false, false, false, "Elephant"},
};
const Behaviour& BehaviourOf(PlayerType t) {
    int i = int(t);
    // A type outside the table gets row 4, "ParrotCouple", where all four behaviours are off.
    return kBehaviours[i >= 0 && i < int(std::size(kBehaviours)) ? i : 4];
}

// Touch animation states and the touch type each stands for.
struct NamedNumber {
    std::string_view name;
    int number;
};
constexpr NamedNumber kTouchStates[] = {
    {"touchHead", 1}, {"touchHead_1", 1}, {"touchBelly", 2}, {"touchFeet1", 3},
    {"touchFeet2", 4}, {"turnLeft", 5},   {"turnRight", 6},  {"touchLeg", 8},
};
// Action states and the action number each stands for.
constexpr NamedNumber kActionStates[] = {
    {"action1", 1},    {"action1_1", 1},  {"action1_2", 1},  {"action2", 2},    {"action2_1", 2},
    {"action2_2", 2},  {"action3", 3},    {"action3_1", 3},  {"action3_2", 3},  {"action4", 4},
    {"action4_1", 4},  {"action4_2", 4},  {"action4_3", 4},  {"action4_4", 4},  {"action4_5", 4},
    {"action5", 5},    {"action5_1", 5},  {"action5_2", 5},  {"action5_3", 5},  {"action5_4", 5},
    {"action5_5", 5},  {"action5_6", 5},  {"action6", 6},    {"action6_2", 6},  {"action6_3", 6},
    {"action6_4", 6},  {"action7", 7},    {"action20", 20},  {"action21", 21},  {"action21_1", 21},
    {"action21_2", 21},
};
template <size_t N>
int NumberOf(const NamedNumber (&table)[N], std::string_view name) {
    for (const NamedNumber& e : table)
        if (e.name == name) return e.number;
    // 0 stands for none. A state outside the table gives it, so it differs from each touch and
    // action number listed.
    return 0;
}

// The clip at `index`, or none when the list is shorter.
std::shared_ptr<engine::AudioClip> ClipAt(const std::vector<std::shared_ptr<engine::AudioClip>>& list, int index) {
    // Callers pass a number minus one, so action 0 arrives as -1 and ends up as no clip, which
    // PlayAudio ignores.
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[size_t(index)];
}

bool ParseNumber(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is removed first. " +7 " gives 7, while
    // "7a", an empty text or a number too large for int fails. After a failure out may still have
    // been written ("7a" leaves 7), so use it only when the result is true.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

const char* PlayerTypeName(PlayerType type) { return BehaviourOf(type).name; }

PlayerAniController::PlayerAniController() {
    Bind("ClickAniButton", &PlayerAniController::ClickAniButton);
    Bind("AnimalAniSet", &PlayerAniController::AnimalAniSet);
    Bind("ActionAnimation", &PlayerAniController::ActionAnimation);
    Bind("EnterScreen", &PlayerAniController::EnterScreen);
    Bind("EnterSleep", &PlayerAniController::EnterSleep);
    Bind("ExitSleep", &PlayerAniController::ExitSleep);
    Bind("StartDrag", &PlayerAniController::StartDrag);
    Bind("EndDrag", &PlayerAniController::EndDrag);
    Bind("StopBigAction", &PlayerAniController::StopBigAction);
    // Invoke and CancelInvoke reach the delayed check by this name, so it has to be bound like the
    // methods above.
    Bind(kHeadFallCheck, &PlayerAniController::HeadFallCheck);
}

bool PlayerAniController::TouchAlwaysRestarts() const { return BehaviourOf(CurrentPlayerType).a; }
bool PlayerAniController::PassesStoryActions() const { return BehaviourOf(CurrentPlayerType).b; }
bool PlayerAniController::ActionFromIdleSpot() const { return BehaviourOf(CurrentPlayerType).c; }
bool PlayerAniController::GetsDizzy() const { return BehaviourOf(CurrentPlayerType).d; }

void PlayerAniController::SetRepeatState(AnimalsStates s) {
    if (RepeatStateMachine* r = repeatSet.get()) r->SetCurrentState(s);
}

// --- wake and entry

void PlayerAniController::Awake() {
    engine::Screen::SetNeverSleep(true);
    playerAni = GetComponent<Animator>();
    repeatSet = GetComponent<RepeatStateMachine>();
    // The voice-repeat machine may not have found its character and source yet: it skips them.
    SetRepeatState(AnimalsStates::PlayAction);
    // The starting pose is taken here, before Start calls EnterScreen, because each entry puts the
    // character back to it.
    startPosition = transform().localPosition;
    startRatate = transform().localRotation;
}

void PlayerAniController::Start() {
    MoveDistance = kSwipeScale / float(engine::Screen::width());
    if (Animator* a = playerAni.get()) a->SetEnabled(true);
    EnterScreen();
}

// Switched back on after being hidden, the character moves again (not only when the scene starts).
void PlayerAniController::OnEnable() {
    if (Animator* a = playerAni.get()) a->SetEnabled(true);
}

void PlayerAniController::OnDisable() {
    if (Animator* a = playerAni.get()) a->SetEnabled(false);
}

void PlayerAniController::EnterScreen() {
    // A new number makes this entry claimable once more by each user of ClaimEntry.
    ++_entryNumber;
    // -1 is no action number; it tells listeners that the character is entering.
    MoveComplete.Raise(this, -1);
    ExitSleep();
    ResetPlayerStartPos();
    if (Animator* a = playerAni.get()) a->SetTrigger("EnterGame");
    MovePrologue.Raise(this, 0);
    ParticleSet.Raise(this, 0);
    // The entry clip is the seventh in TouchActions; with a shorter list the entry is silent.
    if (CurrentScene != SceneType::KitchenRoom) PlayAudio(ClipAt(TouchActions, 6), true, false);
    SetRepeatState(AnimalsStates::PlayAction);
}

bool PlayerAniController::ClaimEntry(int& seen) const {
    // The caller keeps its own seen number, so several callers can each claim the same entry once.
    // With entry 3 and seen at 2 the answer is true and seen becomes 3; asking again gives false
    // until the next EnterScreen.
    if (seen == _entryNumber) return false;
    seen = _entryNumber;
    return true;
}

// --- touches

void PlayerAniController::Update() { ReadTouch(); }

void PlayerAniController::ReadTouch() {
    if (isMove) return;
    bool down = engine::Input::GetMouseButtonDown(0), up = engine::Input::GetMouseButtonUp(0);
    // Between presses there is no touch for the guards to take away (the next press starts afresh).
    if (!down && !up && !engine::Input::GetMouseButton(0)) return;
    // The first check counts only on the press and release frames, the second on each frame of the
    // press. Either one cancels the whole press, because isCanClick is set again only by the next
    // press.
    if (((down || up) && PlayerPrefsKey::IsMouseOverUI()) || PlayerPrefsKey::IsMouseOveUGUI()) {
        isCanClick = false;
        return;
    }
    if (down) {
        // Without a camera there is no press to follow, and so no release either.
        isCanClick = engine::Camera::main() != nullptr;
        engine::Vector2 p = engine::Input::mousePosition();
        TouchBegin = {p.x, p.y, 0};
        TouchBeginTime = float(engine::Time::time());
    }
    // A press and release within one frame still work: the start was stored just above, so it
    // counts as a tap with no movement.
    if (up && isCanClick) {
        isCanClick = false;
        OnRelease();
    }
}

void PlayerAniController::OnRelease() {
    engine::Vector2 p = engine::Input::mousePosition();
    float dx = p.x - TouchBegin.x, dy = p.y - TouchBegin.y;
    float held = float(engine::Time::time()) - TouchBeginTime;
    int type = 0;
    // A tap must be both short and nearly still. With MoveDistance at 80, a move of -120 across
    // gives 5 even if it also went 200 up, since sideways is tested first; 30 across and 100 up
    // gives 7. A press held for half a second without moving matches nothing and is ignored.
    if (held <= kTapSeconds && std::fabs(dx) <= MoveDistance && std::fabs(dy) <= MoveDistance) {
        engine::Camera* camera = engine::Camera::main();
        engine::RaycastHit hit;
        if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(p), hit, kTapRayLength,
                                                 engine::LayerMask::GetMask(kPlayerAniLayer)))
            return;
        // Only shapes on the "PlayerAni" layer can be hit, so the panda's rag-doll limbs on
        // "Puppet" do not catch the tap. A part with another name leaves the type at 0.
        const std::string& part = hit.name();
        if (part == "Head") type = 1;
        else if (part == "Belly") type = 2;
        else if (part == "LeftFeet") type = 3;
        else if (part == "RightFeet") type = 4;
        else if (part == "Leg" || part == "Tail") type = 8;
    } else if (dx < -MoveDistance) {
        type = 5;
    } else if (dx > MoveDistance) {
        type = 6;
    } else if (std::fabs(dy) > MoveDistance) {
        type = 7;
    }
    if (type != 0) ClickPartsAni(type);
}

void PlayerAniController::ClickPartsAni(int type) {
    Animator* animator = playerAni.get();
    if (animator) {
        AnimatorStateInfo cur = animator->GetCurrentAnimatorStateInfo();
        AnimatorStateInfo next = animator->GetNextAnimatorStateInfo();
        // An entrance or a big action is not interrupted, and a blend into a big action already
        // counts as one. Returning here leaves parameters, sound and events untouched.
        if (cur.IsTag("BigAction") || cur.IsTag("EnterGame") || (animator->IsInTransition() && next.IsTag("BigAction")))
            return;
        // The panda's dances and fight carry tags of their own, so the check above does not cover
        // them.
        if (CurrentPlayerType == PlayerType::Panda &&
            (cur.IsTag("Music1") || cur.IsTag("Music2") || cur.IsTag("Fight")))
            return;
        // The type is set before the EnterTouch trigger, so it is in place when the reaction is
        // chosen.
        animator->SetInteger("TouchType", type);
    }
    SetRepeatState(AnimalsStates::PlayAction);
    ResetPlayerIdlePos();
    // Without the restart behaviour, a touch during another touch reaction updates the type but
    // does not trigger a new entry.
    if (animator && (TouchAlwaysRestarts() || !animator->GetCurrentAnimatorStateInfo().IsTag("PartsAni")))
        animator->SetTrigger("EnterTouch");
    // The clip is not restarted while the same reaction is already playing. No state in
    // kTouchStates stands for 7, so a vertical swipe passes this check each time.
    if (GetCurrentPartsType() != type) {
        // Type 3 takes the clip at index 2, but type 7 takes the last clip, whatever the list's
        // length. An empty list gives -1 and so no sound.
        int index = type == 7 ? int(TouchActions.size()) - 1 : type - 1;
        PlayAudio(ClipAt(TouchActions, index), true, false);
    }
    ParticleSet.Raise(this, 0);
    TouchCall.Raise(this, type);
    HeadTapCount(type);
}

void PlayerAniController::HeadTapCount(int type) {
    if (!GetsDizzy()) return;
    // Any new touch calls off the waiting check, so the fall comes only after a pause in the
    // tapping. A touch elsewhere does not reset the count: a head tap soon enough afterwards
    // continues the series.
    CancelInvoke(kHeadFallCheck);
    if (type != 1) return;
    float now = float(engine::Time::time());
    // A BeforeTime of 0 means there has been no head tap yet. The first tap of a series counts as
    // 0, and each gap is measured from the tap before, not from the start of the series.
    if (BeforeTime != 0 && now - BeforeTime <= kHeadSeriesSeconds)
        ++ClickHeadNumber;
    else
        ClickHeadNumber = 0;
    Invoke(kHeadFallCheck, kDizzyCheckDelay);
    BeforeTime = now;
}

void PlayerAniController::HeadFallCheck() {
    engine::GameObject* effect = ClickHeadEffect.get();
    // Because the first tap counts as 0, the sixth quick tap reaches 5 and makes the character
    // fall. Without an effect object there is no fall at all.
    if (ClickHeadNumber < kDizzyTaps || !effect) return;
    engine::GameObject* head = HeadPos.get();
    engine::Vector3 at = head ? head->transform().position() : transform().position();
    effect->transform().SetPosition(at + EffectOffset);
    effect->SetActive(true);
    if (auto* stars = effect->GetComponentInChildren<engine::ParticleSystem>()) stars->Play();
    if (Animator* a = playerAni.get()) a->SetTrigger("HeadFall");
    SetRepeatState(AnimalsStates::PlayAction);
    HeadFallCall.Raise(this);
}

// --- big actions

void PlayerAniController::ClickAniButton(const std::string& name) { AnimalAniSet(name); }

void PlayerAniController::AnimalAniSet(const std::string& name) {
    int number;
    if (!ParseNumber(name, number)) {
        engine::Log::Warning("PlayerAniController: '" + name + "' is not an action number");
        return;
    }
    // Stored before the entrance check, so a request made during the entrance is kept as the
    // current number but starts nothing.
    ActionNumber = number;
    if (Animator* a = playerAni.get(); a && a->GetCurrentAnimatorStateInfo().IsTag("EnterGame")) return;
    if (engine::GameObject* effect = ClickHeadEffect.get(); effect && effect->activeSelf()) effect->SetActive(false);
    // The callback may run after the character is gone, so it holds only a weak reference. The
    // number is not captured: ActionAnimation reads ActionNumber when it runs, so a later request
    // replaces an earlier one that is still waiting.
    engine::Weak<PlayerAniController> self(this);
    AdPacing::RunActionPacing(this, [self] {
        if (PlayerAniController* c = self.get()) c->ActionAnimation();
    });
}

void PlayerAniController::ActionAnimation() {
    SetRepeatState(AnimalsStates::PlayAction);
    Animator* animator = playerAni.get();
    AnimatorStateInfo cur, next;
    bool blending = false;
    if (animator) {
        cur = animator->GetCurrentAnimatorStateInfo();
        next = animator->GetNextAnimatorStateInfo();
        blending = animator->IsInTransition();
    }
    // During the guessing game, or a blend into it, no action starts; listeners get 33, the same
    // number StopBigAction sends.
    if (CurrentPlayerType == PlayerType::PrettyGirl && (cur.IsTag("GuessGame") || (blending && next.IsTag("GuessGame")))) {
        MoveComplete.Raise(this, 33);
        return;
    }
    bool intoBigAction = blending && next.IsTag("BigAction");
    // Starts an entry only when no big action is playing or being blended in.
    if (animator && !cur.IsTag("BigAction") && !intoBigAction) animator->SetTrigger("EnterAction");
    if (PassesStoryActions()) {
        // These two numbers go to the listeners alone, with no ActionType, clip or particles.
        if (ActionNumber == 20 || ActionNumber == 21) {
            MoveComplete.Raise(this, ActionNumber);
            return;
        }
        if (intoBigAction) return;
        // Lets a different action replace a running one, which the check further up holds back. If
        // 3 is requested during "action2_1", the numbers differ and the trigger is set.
        if (animator && ActionNumber != GetCurrentAniType()) animator->SetTrigger("EnterAction");
    }
    // Asking again for the action that is playing changes nothing: 4 during "action4_3" counts as
    // the same action.
    if (ActionNumber != GetCurrentAniType()) {
        if (ActionFromIdleSpot()) ResetPlayerIdlePos();
        if (animator) animator->SetInteger("ActionType", ActionNumber);
        PlayAudio(ClipAt(BigActions, ActionNumber - 1), true, false);
        // Despite its name, this event goes out as the action starts, which lets ParrotPlayer play
        // along with it.
        MoveComplete.Raise(this, ActionNumber);
        ParticleSet.Raise(this, 0);
    }
    ExitSleep();
}

// Announces a number to the listeners without changing ActionNumber or the animator.
void PlayerAniController::StartOtherAction(int number) {
    SetRepeatState(AnimalsStates::PlayAction);
    MoveComplete.Raise(this, number);
    ParticleSet.Raise(this, number);
}

void PlayerAniController::StartDrag() {
    SetRepeatState(AnimalsStates::Stop);
    // ReadTouch does nothing while this is set, so a finger dragging the character is not also
    // read as a tap or swipe.
    isMove = true;
    isCanClick = false;
    StartOtherAction(20);
}

void PlayerAniController::EndDrag() {
    isMove = false;
    // Touches are read again from here on, and clearing this keeps the release that ends the drag
    // from counting as a swipe.
    isCanClick = false;
    SetRepeatState(AnimalsStates::PlayAction);
    StartOtherAction(20);
}

void PlayerAniController::StopBigAction() {
    if (CurrentPlayerType == PlayerType::PrettyGirl) MoveComplete.Raise(this, 33);
}

// --- voice and pose helpers

void PlayerAniController::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip, bool Repeat, bool OneShot) {
    engine::AudioSource* voice = AudioSet.get();
    if (!clip || !voice) return;
    // A one-shot plays without replacing the voice's current clip.
    if (OneShot) {
        voice->PlayOneShot(clip);
        return;
    }
    // Repeat does not mean looping: true restarts a clip that is already playing, false lets it
    // run on.
    if (!Repeat && voice->isPlaying() && voice->clip == clip) return;
    voice->clip = clip;
    voice->Play();
}

void PlayerAniController::ResetPlayerIdlePos() {
    engine::GameObject* spot = PlayerPos.get();
    if (!spot) return;
    transform().SetPosition(spot->transform().position());
    transform().localRotation = spot->transform().localRotation;
}

void PlayerAniController::ResetPlayerStartPos() {
    transform().localPosition = startPosition;
    transform().localRotation = startRatate;
}

bool PlayerAniController::IsCanSpeak() const {
    engine::AudioSource* voice = AudioSet.get();
    if (voice && voice->isPlaying()) return false;
    Animator* animator = playerAni.get();
    if (!animator) return true;
    AnimatorStateInfo cur = animator->GetCurrentAnimatorStateInfo();
    // With an animator the character may speak only while idle or talking, and in either case only
    // when its voice is quiet.
    return cur.IsTag("Idle") || cur.IsTag("Talk");
}

void PlayerAniController::SetListenState(bool IsListen) {
    if (IsListen) ParticleSet.Raise(this, 0);
    if (Animator* a = playerAni.get()) a->SetBool("Listen", IsListen);
    // Listening and speaking share this event, so 0 and 1 belong here, and 2 and 3 to
    // SetSpeakState. ParrotPlayer relies on the same numbers.
    ListenCall.Raise(this, IsListen ? 0 : 1);
}

void PlayerAniController::SetSpeakState(bool IsTalk) {
    if (IsTalk) ParticleSet.Raise(this, 0);
    if (Animator* a = playerAni.get()) a->SetBool("Speak", IsTalk);
    ListenCall.Raise(this, IsTalk ? 2 : 3);
}

int PlayerAniController::GetCurrentAniType() const {
    Animator* a = playerAni.get();
    // Looks at the current state only, so during a blend it still reports the state being left.
    // Variants count as their action: "action5_6" gives 5.
    return a ? NumberOf(kActionStates, a->GetCurrentAnimatorStateInfo().name) : 0;
}

int PlayerAniController::GetCurrentPartsType() const {
    Animator* a = playerAni.get();
    return a ? NumberOf(kTouchStates, a->GetCurrentAnimatorStateInfo().name) : 0;
}

void PlayerAniController::EnterSleep() {
    engine::MeshRenderer* face = BlendShapes.get();
    // Only this type has a sleeping face, set by a single blend shape: 100 asleep, 0 awake.
    if (CurrentPlayerType != PlayerType::Tyrannosaurus || !face) return;
    if (face->GetBlendShapeWeight("7") != 100) face->SetBlendShapeWeight("7", 100);
}

void PlayerAniController::ExitSleep() {
    engine::MeshRenderer* face = BlendShapes.get();
    // EnterScreen and the end of ActionAnimation call this for each character type, so other types
    // must pass through unharmed.
    if (CurrentPlayerType != PlayerType::Tyrannosaurus || !face) return;
    if (face->GetBlendShapeWeight("7") != 0) face->SetBlendShapeWeight("7", 0);
}

void PlayerAniController::Publish(engine::Fields& f) const {
    f.Add("CurrentPlayerType", PlayerTypeName(CurrentPlayerType));
    f.Add("MoveDistance", MoveDistance);
    f.Add("isCanClick", isCanClick);
    f.Add("isMove", isMove);
    f.Add("ClickHeadNumber", ClickHeadNumber);
    f.Add("ActionNumber", ActionNumber);
    f.Add("entryNumber", _entryNumber);
}
