/*
 * Creates blasts under a common holder and decides what a blast's hit does to each kind of object.
 * AddAreaDamage sets up an AreaDamage component, which later calls back into AreaDamage for every
 * object it reaches. The layer then selects which component takes the damage.
 */
#include "games/rampage/AreaDamageManager.h"

#include "games/rampage/AreaDamage.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/Destructible.h"
#include "games/rampage/Human.h"
#include "games/rampage/Props.h"
#include "games/rampage/Vehicle.h"

using namespace engine;

namespace DestroySpace {

namespace {
// A weak handle, so holder() can notice that the object is gone and find or make another.
Weak<GameObject> effects;
int counter = 0;
}  // namespace

void AreaDamageManager::Initialize() {
    effects = GameObject::Find("Effects");
    if (!effects) effects = &GameObject::Create("Effects");
    counter = 0;
}

Transform* AreaDamageManager::holder() {
    if (!effects) Initialize();
    return &effects->transform();
}

GameObject* AreaDamageManager::AddAreaDamage(const std::string& aSet, Vector3 aPosition, GameObject* aSender) {
    (void)aSet;
    GameObject& blast = GameObject::Create("AreaDamage" + std::to_string(++counter), holder());
    auto& a = blast.AddComponent<DestroySpace::AreaDamage>();
    a.data.position = aPosition;
    // The source values keep the starting figures, from which the blast works out its fading
    // damage.
    a.data.damage = a.data.sourceDamage = 10;
    a.data.strength = 10;
    a.data.start = a.data.radius = 3;
    a.data.size = 12;
    a.data.lifeTime = a.data.sourceLifeTime = 0.3f;
    a.sender = aSender;
    return &blast;
}

void AreaDamageManager::AreaDamage(ProjectileData p, const HitData& hit) {
    GameObject* g = hit.gameObject.get();
    if (!g) return;  // already gone
    std::string layer = Layers::NameOf(g->layer);
    if (layer == Layers::Props) {
        if (auto* prop = g->GetComponent<Props>()) {
            // Props get a fixed record in place of the blast's own, so its fading does not weaken
            // the hit.
            ProjectileData push;
            push.damage = 100;
            push.hitterName = "Player";
            push.strength = 5;
            prop->Damage(push);
        }
    } else if (layer == Layers::Buildings || layer == Layers::Destructibles) {
        if (auto* d = g->GetComponent<Destructible>()) d->Damage(p);
    } else if (layer == Layers::Human || layer == Layers::Enemies) {
        // Changes only this call's copy, as p is passed by value.
        p.strength = 2;
        if (auto* h = g->GetComponent<Human>()) h->Damage(p);
    } else if (layer == Layers::Vehicles) {
        GameObject* sender = p.sender.get();
        // The collider may sit on a part of the vehicle, so the search climbs to the nearest
        // Vehicle above it. Meeting the sender first ends the climb, which spares the car that
        // caused the blast.
        for (Transform* t = &g->transform(); t; t = t->parent()) {
            if (&t->gameObject() == sender) break;
            if (auto* v = t->gameObject().GetComponent<Vehicle>()) {
                v->Damage(p);
                break;
            }
        }
    }
}

}  // namespace DestroySpace
