/*
 * Takes the character through a cycle driven by taps. The start event runs Appear, which lets
 * physics drop it and then opens input. An accepted tap calls Hop, Update moves it along a
 * straight line, and Landing casts a ray down and either attaches it to the platform or lets it
 * fall. isTouched is set by the tap and cleared by PlaneController when the landing dip ends,
 * which keeps hops from overlapping. The body is kinematic while hopping and dynamic while
 * dropping or falling.
 */
#include "games/jump/PlayerController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "games/jump/CoinManager.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/PlaneController.h"
#include "games/jump/ScoreManager.h"
#include "games/jump/SoundManager.h"
#include "games/jump/UIManager.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace GameJump {

namespace {
constexpr float kStartHeight = 15;   // it appears this far above its place
constexpr float kDropSpeed = 20;     // and is thrown down at this speed
constexpr float kRayLift = 0.5f, kRayLength = 5;
constexpr float kSinkY = -3, kSinkSpeed = 10;  // after the end it sinks fast below this height
constexpr float kFallbackHop = 0.4f; // seconds of a hop without its clip
}  // namespace

// The hop clip's event finds the method by this text, so it must match the one given in AddHop.
PlayerController::PlayerController() { Bind("Landing", &PlayerController::Landing); }

void PlayerController::Awake() {
    _body = GetComponent<Rigidbody>();
    _animation = GetComponent<Animation>();
}

void PlayerController::OnEnable() {
    GameJumpManager::NewGameEvent.Add(this, "OnGameEvent", [this](GameEvent e) { OnGameEvent(e); });
}

void PlayerController::OnDisable() { GameJumpManager::NewGameEvent.Remove(this, "OnGameEvent"); }

void PlayerController::Start() {
    _place = transform().position();
    transform().SetPosition(_place + Vector3(0, kStartHeight, 0));
    if (_body) {
        _body->isKinematic = true;
        _body->useGravity = false;
    }
}

void PlayerController::OnGameEvent(GameEvent e) {
    if (e == GameEvent::Start) StartCoroutine(Appear());
}

Routine PlayerController::Appear() {
    co_await WaitUntil([] { return !UIManager::firstLoad; });
    co_await WaitForSeconds(0.5f);
    if (_body) {
        _body->isKinematic = false;
        _body->useGravity = true;
        _body->SetVelocity({0, -kDropSpeed, 0});
    }
    // At 20 units a second the 15 units take at most 0.75 s, and gravity shortens that. With the
    // default 0.5 this waits 0.8 s, so taps open after the drop.
    co_await WaitForSeconds(waitTimeToEnableTouch + 0.3f);
    touchDisable = false;
}

void PlayerController::Update() {
    const bool over = manager && manager->gameOver;
    if (over && _body && !_body->isKinematic && transform().position().y <= kSinkY) _body->SetVelocity({0, -kSinkSpeed, 0});
    if (_hopping) {
        _hopClock += Time::deltaTime();
        // A hop of no length counts as finished at once, which also avoids dividing by zero.
        const float t = _hopLength > 0 ? _hopClock / _hopLength : 1.f;
        transform().SetPosition(Vector3::Lerp(_from, _to, t));
        if (!_animation && t >= 1) Landing();
    }
    if (!Input::GetMouseButtonDown(0) || isTouched || touchDisable || over) return;
    if (PlayerPrefsKey::IsMouseOveUGUI()) return;  // a press on a button is not a hop
    Hop();
}

void PlayerController::Hop() {
    if (SoundManager* s = SoundManager::Instance.get()) s->PlaySound(s->jump);
    ++count;
    if (_body) _body->isKinematic = true;
    transform().SetParent(nullptr);
    _from = transform().position();
    // Only z changes, so the hop keeps the x where the platform had carried it: from (1.2, 0.5, 3)
    // with a distance of 3 it ends at (1.2, 0.5, 6).
    _to = _from + Vector3(0, 0, manager ? manager->jumpDistance : 3.f);
    _hopClock = 0;
    _hopLength = kFallbackHop;
    if (_animation && _animation->HasClip(playerJump)) {
        _hopLength = _animation->ClipLength(playerJump);
        _animation->Play(playerJump);
    }
    _hopping = true;
    isTouched = true;
}

void PlayerController::Landing() {
    if (!_hopping) return;
    _hopping = false;
    transform().SetPosition(_to);  // the straight line ends where it aimed
    RaycastHit hit;
    // Starting 0.5 above the feet keeps the ray from beginning on or inside the surface it should
    // find. With its length of 5 it reaches 4.5 below the feet.
    const Vector3 from = transform().position() + Vector3(0, kRayLift, 0);
    if (!Physics::Raycast(from, Vector3(0, -1, 0), hit, kRayLength, Physics::DefaultRaycastLayers,
                          QueryTriggerInteraction::Ignore)) {
        Fall();
        return;
    }
    GameObject& under = hit.transform()->gameObject();
    if (under.tag != "Plane") return;  // neither lands nor falls: nothing in the game handles it
    transform().SetParent(&under.transform());
    if (auto* plane = under.GetComponent<PlaneController>()) {
        plane->Bounce();
        if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(plane->Points());
        if (SoundManager* s = SoundManager::Instance.get()) s->PlaySound(s->tick);
    }
}

void PlayerController::DropOff() {
    transform().SetParent(nullptr);
    // In mid-hop nothing is decided yet: Landing will look for ground at the end.
    if (!_hopping) Fall();
}

void PlayerController::Fall() {
    if (_body) {
        _body->isKinematic = false;
        _body->useGravity = true;
    }
    if (manager) manager->playerHasFallen = true;
}

void PlayerController::Publish(Fields& f) const {
    f.Add("count", count);
    f.Add("isTouched", isTouched);
    f.Add("touchDisable", touchDisable);
    f.Add("hopping", _hopping);
}

}  // namespace GameJump
