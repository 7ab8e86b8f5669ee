#include "games/jump/PlaneController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/GoldController.h"
#include "games/jump/PlayerController.h"

using namespace engine;

namespace GameJump {

namespace {
const Vector3 kCoinLift{0, 0.9f, 0};  // a coin floats this much above the platform's up
const Vector3 kParkingLot{0, -1000, 0};  // parked platforms wait here, far below any landing ray

// Shows or hides the platform's blocks (its object and its slab).
void SetShown(GameObject& g, bool on) {
    if (auto* r = g.GetComponent<MeshRenderer>()) r->visible = on;
    for (Transform* child : g.transform().children())
        if (auto* r = child->gameObject().GetComponent<MeshRenderer>()) r->visible = on;
}
}

void PlaneController::Awake() {
    if (GameObject* g = GameObject::FindWithTag("GameManager")) _manager = g->GetComponent<GameJumpManager>();
}

void PlaneController::Start() { Begin(); }

void PlaneController::Restart() {
    _parked = false;
    SetShown(gameObject(), true);
    Begin();
}

void PlaneController::Begin() {
    stopMoving = false;
    isBounce = false;
    if (_dipped != 0) transform().Translate({0, _dipped, 0}, true);
    _dipped = 0;
    GameJumpManager* m = _manager.get();
    if (!m || CarriesCoin() || !m->gold) return;
    if (Random::value() <= m->goldFrequency)
        if (GameObject* coin = m->TakeCoin()) {
            coin->transform().SetPosition(transform().position() + transform().up() + kCoinLift);
            coin->transform().SetRotation(Quaternion::identity());
            coin->transform().SetParent(&transform());
        }
}

bool PlaneController::CarriesCoin() const {
    for (Transform* child : transform().children())
        if (child->gameObject().alive() && child->gameObject().GetComponent<GoldController>()) return true;
    return false;
}

void PlaneController::Update() {
    GameJumpManager* m = _manager.get();
    if (!m || _parked) return;
    if (!stopMoving && !m->freezeAllMovement) transform().Translate(dir * (speed * Time::deltaTime()), true);
    if (isBounce) {
        _bounceClock += Time::deltaTime();
        const float t = _bounceClock;
        const float depth = t < bounceTime       ? bounceLength * t / bounceTime
                            : t < 2 * bounceTime ? bounceLength * (2 * bounceTime - t) / bounceTime
                                                 : 0.f;
        transform().Translate({0, _dipped - depth, 0}, true);
        _dipped = depth;
        if (t >= 2 * bounceTime) {
            isBounce = false;
            if (PlayerController* p = m->playerController) p->isTouched = false;
        }
    }
    const Vector3 p = transform().position();
    if (p.x > m->leftSpawnerX + 1 || p.x < m->rightSpawnerX - 1 || p.z <= float(m->disappearZ) + 2) Retire();
}

void PlaneController::OnBecameInvisible() {
    GameJumpManager* m = _manager.get();
    if (!m || _parked || !gameObject().activeInHierarchy()) return;
    const Vector3 p = transform().position();
    if (dir.x * p.x > 0 || p.z <= float(m->disappearZ) + 2) Retire();
}

void PlaneController::OnCollisionEnter(const Collision& c) {
    if (c.gameObject().tag == "Player") Bounce();
}

void PlaneController::Bounce() {
    if (isBounce) return;
    isBounce = true;
    _bounceClock = 0;
}

void PlaneController::Retire() {
    GameJumpManager* m = _manager.get();
    // A platform never takes the character away with it: it drops off and falls.
    if (m && m->playerController && m->playerController->transform().IsChildOf(transform()))
        m->playerController->DropOff();
    GameJumpManager::CompactPools();
    auto& pool = GameJumpManager::freePlanes;
    stopMoving = true;
    if (_parked || int(pool.size()) >= GameJumpManager::maxFreePlanes) {
        Destroy(&gameObject(), 0.2f);
        gameObject().SetActive(false);
        return;
    }
    // Parked, it stays switched on but unseen and out of the way, so that its
    // collider never leaves the body world only to come back at its next use.
    pool.push_back(this);
    _parked = true;
    isBounce = false;
    SetShown(gameObject(), false);
    // Its coins leave it (backwards: a parked coin moves to the scene's root).
    for (int i = transform().childCount(); i-- > 0;)
        if (auto* coin = transform().GetChild(i)->gameObject().GetComponent<GoldController>()) {
            if (m) m->RemoveCoin(*coin);
            else Destroy(&coin->gameObject());
        }
    transform().SetPosition(transform().position() + kParkingLot);
}

void PlaneController::Publish(Fields& f) const {
    f.Add("type", int(type));
    f.Add("speed", speed);
    f.Add("stopMoving", stopMoving);
    f.Add("isBounce", isBounce);
    f.Add("parked", _parked);
}

}  // namespace GameJump
