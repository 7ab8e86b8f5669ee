/*
 * Runs one row of platforms through laying, spawning, sliding away and being pooled for reuse.
 * Begin draws one speed and asks the manager for the matching interval, and the platforms of that
 * run share both. PlacePlane takes a platform from the shared freePlanes pool when it can and
 * otherwise builds one from a template. Retire sets flags that Update acts on: it slides the row
 * back and calls Park, which puts it in freeSpawners until Restart. Without a manager, Begin,
 * PlacePlane and Update return at once.
 */
#include "games/jump/SpawnerController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/PlaneController.h"

using namespace engine;

namespace GameJump {

namespace {
constexpr float kRemovalSpeed = 20;  // units a second a retired row slides back
}

void SpawnerController::Awake() {
    if (GameObject* g = GameObject::FindWithTag("GameManager")) _manager = g->GetComponent<GameJumpManager>();
}

void SpawnerController::Start() { Begin(); }

void SpawnerController::Restart() {
    gameObject().SetActive(true);
    Begin();
}

void SpawnerController::Begin() {
    GameJumpManager* m = _manager.get();
    if (!m) return;
    _removing = false;
    stopRandom = false;
    planeSpeed = Random::Range(m->minSpeedOfPlane, m->maxSpeedOfPlane);
    waitTime = m->SpawnInterval(planeSpeed);
    const Vector3 at = transform().position();
    // The gap is speed times interval: speed 2 and 1.5 seconds put the default seven platforms 3,
    // 6 and so on up to 21 units out, and one more goes at the row's own place.
    for (int k = 1; k <= initialPlanes; ++k) PlacePlane(at + planeMoveDirection * (float(k) * planeSpeed * waitTime));
    PlacePlane(at);
    _waited = 0;
}

void SpawnerController::PlacePlane(Vector3 position) {
    GameJumpManager* m = _manager.get();
    if (!m) return;
    PlaneController* plane = nullptr;
    bool recycled = false;
    auto& pool = GameJumpManager::freePlanes;
    GameJumpManager::CompactPools();
    if (!pool.empty()) {
        const int index = Random::Range(0, int(pool.size()));
        plane = pool[size_t(index)].get();
        pool.erase(pool.begin() + index);
        recycled = plane != nullptr;
    }
    // Reached with an empty pool, or when the pooled entry gave no object.
    if (!plane && !m->planes.empty()) {
        const Template& make = m->planes[size_t(Random::Range(0, int(m->planes.size())))];
        if (make) plane = make().GetComponent<PlaneController>();
    }
    if (!plane) return;
    plane->transform().SetPosition(position);
    plane->transform().SetParent(&transform());
    plane->dir = planeMoveDirection;
    plane->speed = planeSpeed;
    // Runs last, after the position, direction and speed of the new use are set.
    if (recycled) plane->Restart();
}

void SpawnerController::Update() {
    GameJumpManager* m = _manager.get();
    if (!m) return;
    if (_removing) {
        transform().Translate({0, 0, -kRemovalSpeed * Time::deltaTime()}, true);
        if (transform().position().z <= float(m->disappearZ)) Park();
        return;
    }
    // A freeze also halts the count, so the wait resumes where it stood; the slide of a retired
    // row above goes on regardless.
    if (stopRandom || m->freezeAllMovement) return;
    _waited += Time::deltaTime();
    if (_waited >= waitTime) {
        PlacePlane(transform().position());
        _waited = 0;
    }
}

void SpawnerController::Retire() {
    stopRandom = true;
    _removing = true;
    for (Transform* child : transform().children())
        if (child->gameObject().tag == "Plane")
            if (auto* plane = child->gameObject().GetComponent<PlaneController>()) plane->stopMoving = true;
}

void SpawnerController::Park() {
    _removing = false;
    // Its platforms go their own way and retire themselves behind the player.
    while (transform().childCount() > 0) transform().GetChild(transform().childCount() - 1)->SetParent(nullptr);
    GameJumpManager::CompactPools();
    auto& pool = GameJumpManager::freeSpawners;
    bool parked = false;
    for (const auto& w : pool) parked = parked || w == this;
    // A full pool means the row is destroyed; one already pooled is neither added twice nor
    // destroyed.
    if (!parked && int(pool.size()) < GameJumpManager::maxFreeSpawners) {
        pool.push_back(this);
        gameObject().SetActive(false);
    } else if (!parked) {
        Destroy(&gameObject());
    }
}

void SpawnerController::Publish(Fields& f) const {
    f.Add("stopRandom", stopRandom);
    f.Add("planeSpeed", planeSpeed);
    f.Add("waitTime", waitTime);
    f.Add("removing", _removing);
    f.Add("planes", transform().childCount());
}

}  // namespace GameJump
