/*
 * Runs two guessing games, each in two halves joined by the child's choice. A start method sets
 * the shared playing flag, closes the list and brings the camera in; the choice then starts a
 * coroutine that shows the outcome and clears the flag at its end. Until then neither game can
 * start. The steps are paced by fixed waits, not by signals from the animations, so changed clips
 * may need changed waits.
 */
#include "character/GirlButtonAction.h"

#include "character/RewardedUnlock.h"
#include "dressup/DressShop.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using engine::GameObject;
using engine::WaitForSeconds;

namespace {
constexpr float kCameraTime = 1;  // seconds for the camera to come in or go back

void Trigger(engine::Animator* a, const std::string& name) {
    if (a) a->SetTrigger(name);
}
// Indexed by Sign, so the order must stay that of the enum.
const char* const kSignTriggers[3] = {"GuessShitou", "GuessBu", "GuessJiandao"};
}  // namespace

GirlButtonAction::Sign GirlButtonAction::SignOf(const std::string& tag) {
    if (tag == "Bu") return Bu;
    if (tag == "Jiandao") return Jiandao;
    return Shitou;
}

bool GirlButtonAction::Beats(Sign a, Sign b) {
    return (a == Shitou && b == Jiandao) || (a == Jiandao && b == Bu) || (a == Bu && b == Shitou);
}

GirlButtonAction::GirlButtonAction() {
    Bind("ShowActionList", &GirlButtonAction::ShowActionList);
    Bind("HideActionList", &GirlButtonAction::HideActionList);
    Bind("GirlGuessHaneButtonClick", &GirlButtonAction::GirlGuessHaneButtonClick);
    Bind("SelectHand", &GirlButtonAction::SelectHand);
    Bind("GirlFingerGameButtonClick", &GirlButtonAction::GirlFingerGameButtonClick);
    Bind("SelectFinger", &GirlButtonAction::SelectFinger);
    Bind("MoveInCamera", &GirlButtonAction::MoveInCamera);
    Bind("MoveOutCamera", &GirlButtonAction::MoveOutCamera);
}

void GirlButtonAction::Start() {
    // The girl is held weakly, so later uses ask for her again and skip their step when she is
    // gone.
    if (GameObject* c = GameObject::FindWithTag("MainCamera")) cameraObj = &c->transform();
    playerAni = GameObject::FindObjectOfType<PlayerAniController>();
}

void GirlButtonAction::ShowActionList() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    // During a game the click still sounds, but the list stays closed.
    if (!playing) SetShown(actionListObj, true);
}
void GirlButtonAction::HideActionList() { SetShown(actionListObj, false); }

bool GirlButtonAction::CanStart() { return !playing && !RewardedUnlock::IsEntering(playerAni.get()); }

void GirlButtonAction::Girl(const std::string& trigger) {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    if (PlayerAniController* p = playerAni.get()) Trigger(p->playerAni.get(), trigger);
}

void GirlButtonAction::Play(const std::shared_ptr<engine::AudioClip>& clip, bool repeat) {
    if (PlayerAniController* p = playerAni.get()) p->PlayAudio(clip, repeat, false);
}

void GirlButtonAction::MoveInCamera() {
    Trigger(buttonAnim, "Hide");
    if (cameraObj) engine::Tween::Move(*cameraObj, CameraIn, kCameraTime);
}

void GirlButtonAction::MoveOutCamera() {
    Trigger(buttonAnim, "Show");
    if (cameraObj) engine::Tween::Move(*cameraObj, CameraOut, kCameraTime);
}

// --- which hand

void GirlButtonAction::GirlGuessHaneButtonClick() {
    if (!CanStart()) return;
    playing = true;
    HideActionList();
    Girl("GuessHand");
    Play(dropChip, true);
    if (PlayerAniController* p = playerAni.get()) p->StopBigAction();
    MoveInCamera();
    if (dropItem) {
        // Placed before it is shown, so the sweet cannot first appear where an earlier game left
        // it.
        dropItem->transform().localPosition = DropPosition;
        SetShown(&dropItem->gameObject(), true);
        dropItem->SetTrigger("Drop");
    }
    StartCoroutine(HandGame());
}

engine::Routine GirlButtonAction::HandGame() {
    // The hand buttons come three seconds after the start; playing is already set, so nothing else
    // can begin meanwhile.
    co_await WaitForSeconds(2);
    co_await WaitForSeconds(1);
    SetShown(handSelect, true);
}

void GirlButtonAction::SelectHand(const std::string& isLeft) {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    // A choice counts only while its panel is active. Hiding the panel at once makes a quick
    // second click stop here instead of starting a second result.
    if (!handSelect || !handSelect->activeSelf()) return;
    SetShown(handSelect, false);
    // Any value other than "1" means the right hand.
    const bool left = isLeft == "1";
    Girl(left ? "GuessLeft" : "GuessRight");
    StartCoroutine(HandResult(left));
}

engine::Routine GirlButtonAction::HandResult(bool left) {
    co_await WaitForSeconds(1.05f);
    lastDraw = engine::Random::Range(0, 100);
    // Draws 0 to 69 are right and 70 to 99 wrong. The chosen hand plays no part in the draw.
    childRight = lastDraw < RightInHundred;
    if (childRight) {
        if (dropItem) {
            // The sweet turns up in whichever hand the child chose, which is how a draw made after
            // the choice can still look like a correct guess.
            dropItem->SetTrigger(left ? "InLeft" : "InRight");
            SetShown(&dropItem->gameObject(), true);
        }
        Play(yesChip, true);
        co_await WaitForSeconds(2);
        if (dropItem) SetShown(&dropItem->gameObject(), false);
        Play(laughChip, true);
        Girl("GuessYes");
    } else {
        if (dropItem) SetShown(&dropItem->gameObject(), false);
        Play(noChip, true);
        Girl("GuessNo");
    }
    // Both outcomes share these two seconds, so a right guess ends about 5 seconds after the
    // choice and a wrong one about 3.
    co_await WaitForSeconds(1);
    co_await WaitForSeconds(1);
    MoveOutCamera();
    playing = false;
}

// --- rock, paper, scissors

void GirlButtonAction::GirlFingerGameButtonClick() {
    if (!CanStart()) return;
    playing = true;
    HideActionList();
    Girl("GuessFinger");
    if (PlayerAniController* p = playerAni.get()) p->StopBigAction();
    Play(dropChip, true);
    // Unlike the hand buttons, the sign buttons appear at once, with no coroutine before the
    // choice.
    SetShown(fingerSelect, true);
    MoveInCamera();
}

void GirlButtonAction::SelectFinger(const std::string& tag) {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    if (!fingerSelect || !fingerSelect->activeSelf()) return;
    SetShown(fingerSelect, false);
    childSign = SignOf(tag);
    // One of the two other signs, with equal chance: never a draw.
    girlSign = (childSign + 1 + engine::Random::Range(0, 2)) % 3;
    // If the child picks paper (1), a draw of 0 gives (1 + 1 + 0) % 3 = 2, scissors, and she wins;
    // a draw of 1 gives 0, rock, and she loses. The enum's order makes the next sign always the
    // winning one.
    girlWon = Beats(Sign(girlSign), Sign(childSign));
    Girl(kSignTriggers[girlSign]);
    if (girlFingerGame) {
        SetShown(&girlFingerGame->gameObject(), true);
        girlFingerGame->SetInteger("GuessFinger", girlSign);
    }
    StartCoroutine(FingerResult());
}

engine::Routine GirlButtonAction::FingerResult() {
    // The outcome is already fixed in the fields; this coroutine only reveals it, and playing
    // keeps a new game from overwriting them during the waits.
    co_await WaitForSeconds(2.8f);
    if (playerFingerAnim) {
        SetShown(&playerFingerAnim->gameObject(), true);
        playerFingerAnim->SetInteger("GuessFinger", childSign);
    }
    co_await WaitForSeconds(1.5f);
    MoveOutCamera();
    // Both hands are hidden before her reaction, so the next game starts without old signs on
    // show.
    if (playerFingerAnim) SetShown(&playerFingerAnim->gameObject(), false);
    if (girlFingerGame) SetShown(&girlFingerGame->gameObject(), false);
    if (girlWon) {
        Girl("GuessYes");
        Play(laughChip, true);
    } else {
        Girl("GuessNo");
        Play(cryChip, true);
    }
    // Leaves her reaction half a second before another game may start, 4.8 seconds after the
    // choice in all.
    co_await WaitForSeconds(0.5f);
    playing = false;
}

// The draw and the signs read -1 until their game has been played, whereas childRight and girlWon
// read false both before a first game and after a loss.
void GirlButtonAction::Publish(engine::Fields& f) const {
    f.Add("playing", playing);
    f.Add("lastDraw", lastDraw);
    f.Add("childRight", childRight);
    f.Add("childSign", childSign);
    f.Add("girlSign", girlSign);
    f.Add("girlWon", girlWon);
}
