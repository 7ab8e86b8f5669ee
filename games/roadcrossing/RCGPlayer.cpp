/*
 * Moves a character over a grid, one hop at a time. Input and bound messages both go through Move,
 * which sets the shared targetPosition; Update steps towards it, scores on arrival and then takes
 * up the recorded move. CancelMove reverses a hop by swapping the target, while a carrier suspends
 * the stepping until Detach. Score and lives are reported to the controller as messages.
 */
#include "games/roadcrossing/RCGPlayer.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace engine;

namespace RoadCrossing {

Vector3 RCGPlayer::targetPosition;
float RCGPlayer::speedMultiplier = 1;

namespace {
// The comma expression exists for its side effect: it registers the reset before any character is
// made, and the constant itself is just true.
const bool registered = (Runtime::OnReset([] {
                             RCGPlayer::targetPosition = {};
                             RCGPlayer::speedMultiplier = 1;
                         }),
                         true);

std::string Lower(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

RCGPlayer::RCGPlayer() {
    Bind("Move", &RCGPlayer::Move);
    Bind("CancelMove", &RCGPlayer::CancelMove);
    Bind("ChangeHeight", &RCGPlayer::ChangeHeight);
    Bind("AddCoin", &RCGPlayer::AddCoin);
    Bind("Die", &RCGPlayer::Die);
    Bind("Spawn", &RCGPlayer::Spawn);
    Bind("SetPlayerSpeed", &RCGPlayer::SetPlayerSpeed);
    Bind("AttachToThis", &RCGPlayer::AttachToThis);
    Bind("Detach", &RCGPlayer::Detach);
    Bind("Victory", &RCGPlayer::Victory);
}

void RCGPlayer::Start() {
    // Static values outlive a scene, so a factor left from the last run is cleared here, and the
    // target is set to the character's own place.
    speedMultiplier = 1;
    targetPosition = transform().position();
    gameController = GameObject::FindWithTag("GameController");
}

Animation* RCGPlayer::ClipPlayer() const { return GetComponent<Animation>(); }

void RCGPlayer::SendToController(const char* message, float value) const {
    if (gameController && gameController->alive()) gameController->SendMessage(message, value);
}

void RCGPlayer::Update() {
    if (isVictorious) return;
    const Vector3 here = transform().position();
    if (moveLimits) moveLimits->transform().SetPosition({here.x, 0, 0});
    // The delay runs at the character's pace: with a factor of 2, a delay of 1 lasts half a
    // second.
    if (moveDelay > 0) moveDelay -= Time::deltaTime() * speedMultiplier;

    // Keys are ignored while game time stands still; a bound Move message is not stopped by this
    // test.
    if (Time::timeScale() > 0) {
        const float h = Input::GetAxisRaw("Horizontal"), v = Input::GetAxisRaw("Vertical");
        // Each axis counts only while the other is zero, so a diagonal press starts no hop.
        if (v == 0) {
            if (h > 0) Move("right");
            else if (h < 0) Move("left");
        }
        if (h == 0) {
            if (v > 0) Move("forward");
            else if (v < 0) Move("backward");
        }
    }

    if (isMoving && !attachedToObject) {
        const Vector3 at = transform().position();
        // A hop counts as finished within 0.1 of its target and is not snapped to it. The small
        // remainder does not build up, because Move rounds the next target: from x 2.95, forward
        // gives 3.95, rounded to 4.
        if (Vector3::Distance(at, targetPosition) > 0.1f) {
            transform().SetPosition(Vector3::MoveTowards(at, targetPosition, Time::deltaTime() * speed * speedMultiplier));
        } else {
            // Arriving at x 0.95 with moveProgress 0 scores and raises it to 1; coming back to
            // that row later does not score again. Progress rises by one per arrival, however far
            // ahead x is.
            if (at.x > float(moveProgress)) {
                SendToController("ChangeScore", float(moveScore));
                moveProgress += 1;
            }
            isMoving = false;
        }
    }

    // A request for the hop just made is dropped too, so that it cannot come back after a later move.
    if (!isMoving && nextMove != "stop") {
        if (nextMove != currentMove) Move(nextMove);
        nextMove = "stop";
    }
}

void RCGPlayer::Move(const std::string& moveDirection) {
    if (isVictorious) return;
    // Only the latest request is kept. A held key keeps asking every frame, so the same direction
    // continues even though Update drops its recorded copy.
    if (isMoving || moveDelay > 0) {
        nextMove = moveDirection;
        return;
    }
    currentMove = moveDirection;
    // This comes before the position is read and the hop begins: Update does not step a character
    // that is still attached.
    if (attachedToObject) Detach();
    isMoving = true;

    const Vector3 at = transform().position();
    const std::string d = Lower(moveDirection);
    float heading = 0;
    Vector3 to;
    if (d == "forward") {
        to = at + Vector3(1, 0, 0);
    } else if (d == "backward") {
        heading = 180;
        to = at - Vector3(1, 0, 0);
    } else if (d == "right") {
        heading = 90;
        to = at - Vector3(0, 0, 1);
    } else if (d == "left") {
        heading = -90;
        to = at + Vector3(0, 0, 1);
    } else {
        // Not one of the game's own four: the position scaled to length 1.
        to = at.magnitude() > 0.00001f ? at.normalized() : Vector3::zero();
    }
    transform().SetRotation(Quaternion::Euler(0, heading, 0));
    if (d == "forward" || d == "backward" || d == "right" || d == "left") {
        // Rounding brings the character back onto the grid after a ride: leaving a carrier at z
        // 2.3 to the right gives 1.3, then 1.
        to.x = Mathf::Round(to.x);
        to.z = Mathf::Round(to.z);
    }
    // The unrounded place is kept, so that CancelMove returns exactly to where the hop began.
    previousPosition = at;
    to.y = moveHeight;
    targetPosition = to;

    if (animatorObject) {
        animatorObject->Play("Jump", 0, 0);
    } else if (Animation* anim = ClipPlayer(); anim && !animationMove.empty()) {
        anim->Stop();
        anim->Play(animationMove);
        // The clip's speed matches the hop's: at 2.8 units per second, a clip one second long
        // lasts as long as a hop of one unit.
        if (AnimationState* s = (*anim)[animationMove]) s->speed = speed * speedMultiplier;
    }
    PlayOneOf(soundSourceTag, soundMove);
}

void RCGPlayer::CancelMove(float moveDelayTime) {
    // A negative speed runs the hop's clip backwards while Update carries the character back.
    if (Animation* anim = ClipPlayer(); anim && !animationMove.empty())
        if (AnimationState* s = (*anim)[animationMove]) s->speed = -speed * speedMultiplier;
    targetPosition = previousPosition;
    moveDelay = moveDelayTime;
}

void RCGPlayer::ChangeHeight(Transform* target) {
    if (!target) return;
    moveHeight = target->position().y;
    // A hop already under way changes its landing height too, not just later ones.
    targetPosition.y = moveHeight;
}

void RCGPlayer::AddCoin(float addValue) {
    SendToController("ChangeScore", addValue);
    if (Animation* anim = ClipPlayer(); anim && !animationCoin.empty() && !animationMove.empty()) {
        if (AnimationState* s = (*anim)[animationCoin]) {
            // A separate layer and half weight let the coin clip blend with the hop's clip instead
            // of taking its place.
            s->layer = 1;
            anim->Play(animationCoin);
            s->weight = 0.5f;
        }
    }
    PlayOneOf(soundSourceTag, soundCoin);
}

void RCGPlayer::Die(int deathType) {
    // This test stands first, so an invulnerable character loses no life and stays on its carrier.
    if (isInvulnerable) return;
    // Leaving the carrier first keeps the hidden character from being destroyed along with it.
    Detach();
    SendToController("ChangeLives", -1);
    // An unknown death type or an empty path merely leaves out the effect; the life is still lost.
    if (deathType >= 0 && deathType < int(deathEffect.size()) && !deathEffect[size_t(deathType)].empty())
        Templates::Instantiate(deathEffect[size_t(deathType)], transform().position(), transform().rotation());
    gameObject().SetActive(false);
}

void RCGPlayer::Spawn() {
    // The object is made active before its clip is played. Position, target and isMoving stay as
    // they were at death.
    gameObject().SetActive(true);
    if (Animation* anim = ClipPlayer(); anim && !animationSpawn.empty()) anim->Play(animationSpawn);
}

void RCGPlayer::SetPlayerSpeed(float setValue) {
    speedMultiplier = setValue;
    if (Animation* anim = ClipPlayer()) {
        // States are changed directly so that a clip already playing takes the new pace at once;
        // later hops read the shared factor.
        for (const std::string& name : {animationMove, animationCoin})
            if (AnimationState* s = name.empty() ? nullptr : (*anim)[name]) s->speed = speed * setValue;
    }
}

void RCGPlayer::AttachToThis(Transform* attachedObject) {
    if (!attachedObject) return;
    attachedToObject = &attachedObject->gameObject();
    transform().SetParent(attachedObject, true);
    transform().localPosition = Vector3::zero();
    // The hop ends here without Update's arrival step, so landing on a carrier gives no score by
    // itself.
    isMoving = false;
}

void RCGPlayer::Detach() {
    // The world position is kept, so the character stays where the carrier had brought it.
    if (attachedToObject) transform().SetParent(nullptr, true);
    attachedToObject.reset();
}

void RCGPlayer::Victory() {
    // Nothing in this class clears the flag, so from here on Update and Move return at once.
    isVictorious = true;
    if (Animation* anim = ClipPlayer(); anim && !animationVictory.empty()) anim->Play(animationVictory);
}

void RCGPlayer::Publish(Fields& f) const {
    f.Add("moveProgress", moveProgress);
    f.Add("isMoving", isMoving);
    f.Add("moveDelay", moveDelay);
    f.Add("nextMove", nextMove);
    f.Add("currentMove", currentMove);
    f.Add("moveHeight", moveHeight);
    f.Add("isInvulnerable", isInvulnerable);
    f.Add("attachedToObject", attachedToObject ? attachedToObject->name : std::string());
    f.Add("isVictorious", isVictorious);
    f.Add("speedMultiplier", speedMultiplier);
}

}  // namespace RoadCrossing
