/*
 * Turns the end of a contact into a timed sequence: the first OnCollisionExit() starts the
 * coroutine Hit(), which scores, waits out the wobble and then hides the block or sets `velocity`.
 * Update() moves the block once `velocity` is not zero, and OnBecameInvisible() marks the end. The
 * score chain lives in static fields of GameBreakManager, so all blocks share it.
 */
#include "games/breakout/Block.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "games/breakout/GameBreakManager.h"

using namespace engine;

namespace GameBreak {

namespace {
// The chain since the ball last touched a chain-resetting object: 5, 5, 10, 15 ...
void ScoreHit() {
    if (GameBreakManager* game = GameBreakManager::instance.get())
        game->SetScore(GameBreakManager::is_touched ? 5 * GameBreakManager::touch_count : 5);
    GameBreakManager::is_touched = true;
    GameBreakManager::touch_count += 1;
}
}  // namespace

void Block::OnCollisionExit(const Collision& collision) {
    if (_hit) return;
    _hit = true;
    StartCoroutine(Hit(collision.relativeVelocity));
}

Routine Block::Hit(Vector3 relativeVelocity) {
    ScoreHit();
    // Switched off before the wait, so that the ball passes through a block that still wobbles.
    for (Collider* c : gameObject().GetComponents<Collider>()) c->SetEnabled(false);
    float wobble = 0;
    if (auto* animation = GetComponent<Animation>()) {
        animation->Play();
        wobble = animation->ClipLength("Woggle");
    }
    co_await WaitForSeconds(wobble);
    if (FallDown) {
        velocity = relativeVelocity * Random::Range(1.f, 2.f);
        velocity.z -= 30;
    } else if (auto* renderer = GetComponent<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
}

void Block::Update() {
    if (velocity == Vector3::zero()) return;
    transform().Translate(velocity * Time::deltaTime(), true);
}

void Block::OnBecameInvisible() { BlockIsDestroyed = true; }

void Block::Publish(Fields& f) const {
    f.Add("FallDown", FallDown);
    f.Add("BlockIsDestroyed", BlockIsDestroyed);
}

}  // namespace GameBreak
