/*
 * Moves the starting platform through its life: hidden behind its place, sliding in on the Start
 * event, then backing away and being destroyed. Update watches the character's hop count, while
 * two coroutines do the timed parts.
 */
#include "games/jump/FirstPlaneController.h"

#include "engine/core/Time.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/PlayerController.h"
#include "games/jump/UIManager.h"

using namespace engine;

namespace GameJump {

namespace {
constexpr float kBehind = 20;        // it waits this far behind its place
constexpr float kBackSpeed = 15;     // units a second it backs away
constexpr float kBackDelay = 0.5f;   // after the first hop
constexpr float kGiveUpZ = -60;      // removed here even when no camera said it left the view
}  // namespace

void FirstPlaneController::OnEnable() {
    GameJumpManager::NewGameEvent.Add(this, "OnGameEvent", [this](GameEvent e) {
        if (e == GameEvent::Start) StartCoroutine(SlideIn());
    });
}

void FirstPlaneController::OnDisable() { GameJumpManager::NewGameEvent.Remove(this, "OnGameEvent"); }

void FirstPlaneController::Start() {
    // The place must be recorded before the shift, as SlideIn ends on it.
    initialPos = transform().position();
    transform().SetPosition(initialPos - Vector3(0, 0, kBehind));
}

Routine FirstPlaneController::SlideIn() {
    // The Start event can come while firstLoad is still set, so the slide waits for it to clear.
    co_await WaitUntil([] { return !UIManager::firstLoad; });
    const Vector3 from = transform().position();
    const float seconds = playerController ? playerController->waitTimeToEnableTouch : 0.5f;
    for (float t = 0; t < seconds;) {
        t += Time::deltaTime();
        transform().SetPosition(Vector3::Lerp(from, initialPos, seconds > 0 ? t / seconds : 1.f));
        if (t < seconds) co_await WaitFrames(1);
    }
    // Lands exactly on the place, also when seconds is 0 and the loop never runs.
    transform().SetPosition(initialPos);
}

void FirstPlaneController::Update() {
    if (!_leaving && playerController && playerController->count >= 1) {
        // Set at once, so later frames do not start a second BackAway during the delay.
        _leaving = true;
        StartCoroutine(BackAway());
    }
    if (!_away) return;
    transform().Translate({0, 0, -kBackSpeed * Time::deltaTime()}, true);
    if (transform().position().z < kGiveUpZ) Destroy(&gameObject());
}

Routine FirstPlaneController::BackAway() {
    co_await WaitForSeconds(kBackDelay);
    _away = true;
}

void FirstPlaneController::OnBecameInvisible() {
    // Being unseen while it still waits behind its place must not remove it.
    if (_away) Destroy(&gameObject());
}

void FirstPlaneController::Publish(Fields& f) const {
    f.Add("leaving", _leaving);
    f.Add("away", _away);
}

}  // namespace GameJump
