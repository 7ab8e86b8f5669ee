/*
 * Turns the monster's touches and attacks into ProjectileData and hands it to the component that
 * suits the layer of the object hit. Contact handles body collisions and asks for a minimum level
 * for cars and buildings; AttackCall probes with lines and has no such minimum. Both take the
 * level from the PlayerGrowing beside this component, and it sets damage, strength and line
 * length.
 */
#include "games/rampage/PlayerAttack.h"

#include "engine/physics/Physics.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/Destructible.h"
#include "games/rampage/Human.h"
#include "games/rampage/Impulses.h"
#include "games/rampage/PlayerGrowing.h"
#include "games/rampage/Props.h"
#include "games/rampage/Vehicle.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace {

// Registers the name by which the attack animations reach the method.
void PlayerAttack::Awake() { Bind("AttackCall", &PlayerAttack::AttackCall); }

int PlayerAttack::Level() const {
    auto* growing = GetComponent<PlayerGrowing>();
    return growing ? growing->CurrentLevel : 1;
}

namespace {
// Level 1 is row 0, so level 3 reads row 2 and gives 30. The level must lie from 1 to 10.
float DamageAt(int level) { return PlayerGrowing::Table()[size_t(level - 1)].damage; }
}  // namespace

// State 1 is the start of a contact and 2 its continuation. Both deal damage, but the ricochet
// effects are kept to state 1, or a lasting touch would spawn them again and again.
void PlayerAttack::Contact(const Collision& c, int state) {
    if (!c.collider || c.contacts.empty()) return;
    GameObject& other = c.gameObject();
    Vector3 point = c.contacts.front().point;
    int level = Level();
    std::string layer = Layers::NameOf(other.layer);
    ProjectileData p;
    p.hitterName = "Player";
    p.CollsionType = state;
    p.level = level;
    if (layer == Layers::Props) {
        auto* prop = other.GetComponent<Props>();
        if (!prop) return;
        // Props take a fixed 100 at any level; the level just decides AddForce, true from 5 up.
        p.damage = 100;
        p.strength = 5;
        p.direction = (other.transform().position() - point).normalized();
        p.AddForce = level > 4;
        prop->Damage(p);
    } else if (layer == Layers::Vehicles) {
        if (level < 5) return;
        // A car can consist of several objects in one layer, with Vehicle on the topmost. The
        // direction below still uses the part that was touched.
        GameObject& top = Impulses::FindTopParentInCurrentLayer(other);
        auto* car = top.GetComponent<Vehicle>();
        if (!car) return;
        p.damage = DamageAt(level);
        p.strength = 5.f * float(level);
        p.direction = (other.transform().position() - point).normalized();
        if (state == 1) Loader::LoadEffect("Ricochet", point, true);
        car->Damage(p);
    } else if (layer == Layers::Buildings || layer == Layers::Destructibles) {
        if (level < 8) return;
        auto* d = other.GetComponent<Destructible>();
        if (!d) return;
        p.damage = DamageAt(level);
        if (state == 1) Loader::LoadEffect("Ricochet2", point, true);
        d->Damage(p);
    }
}

void PlayerAttack::AttackCall(int Type) {
    int level = Level();
    bool swipe = Type == 1;
    const auto& points = swipe ? AttackPoints : AttackDownPoints;
    Vector3 along = swipe ? transform().forward() : Vector3{0, -1, 0};
    float length = swipe ? SwipeLength(level) : StompLength(level);
    RaycastHit hit;
    bool found = false;
    // The first line that hits ends the search, so one call damages at most one object, and the
    // order of the points decides which.
    for (Transform* from : points) {
        if (!from) continue;
        Vector3 start = from->position();
        if (Physics::Linecast(start, start + along * length, hit, CollisionLayers, QueryTriggerInteraction::Ignore)) {
            found = true;
            break;
        }
    }
    if (!found || !hit.collider) return;
    GameObject& other = hit.collider->gameObject();
    lastHit = other.name;
    std::string layer = Layers::NameOf(other.layer);
    ProjectileData p;
    p.hitterName = "Player";
    p.CollsionType = 1;
    p.level = level;
    p.damage = DamageAt(level);
    p.strength = 5.f * float(level);
    Vector3 fromMonster = (other.transform().position() - transform().position()).normalized();
    // People are hurt through these lines; Contact has no branch for them.
    if (layer == Layers::Human || layer == Layers::Enemies) {
        p.direction = fromMonster;
        if (auto* h = other.GetComponent<Human>()) h->Damage(p);
    } else if (layer == Layers::Props) {
        p.direction = fromMonster;
        if (auto* prop = other.GetComponent<Props>()) prop->Damage(p);
    } else if (layer == Layers::Vehicles) {
        GameObject& top = Impulses::FindTopParentInCurrentLayer(other);
        p.direction = (other.transform().position() - hit.point).normalized();
        Loader::LoadEffect("Ricochet", hit.point, true);
        if (auto* car = top.GetComponent<Vehicle>()) car->Damage(p);
    } else if (layer == Layers::Buildings || layer == Layers::Destructibles) {
        // Buildings get strength 1 in place of 5 times the level, and no direction is set for
        // them.
        p.strength = 1;
        Loader::LoadEffect("Ricochet2", hit.point, true);
        if (auto* d = other.GetComponent<Destructible>()) d->Damage(p);
    }
}

void PlayerAttack::Publish(Fields& f) const {
    f.Add("level", Level());
    f.Add("lastHit", lastHit);
}

}  // namespace DestroySpace
