/*
 * Runs a building through a small state machine. Damage only chooses a state and wakes the
 * component; Update then moves it on, one step a frame. A shake goes HIT_SHAKE, SHAKE, ACTIVE,
 * INACTIVE and falls asleep again, while a fatal hit goes HIT_DESTROY, DESTROY, and ends in Kill.
 * Shaking moves just the visible child, sinking moves the whole object, and both measure from the
 * sourcePosition taken at creation.
 */
#include "games/rampage/DestructibleBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/rampage/AudioManager.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/MissionManager.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace {

Vector3 RandomHorizontal() {
    Vector3 v = Random::onUnitSphere();
    v.y = 0;
    if (v.magnitude() < 0.00001f) return {};
    return v.normalized();
}

namespace {
// The half-extents of a primitive drawn at `scale`.
Vector3 Extents(const MeshRenderer& mesh, Vector3 scale) {
    // A mirrored object has a negative scale, which would otherwise give negative extents.
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (mesh.shape) {
        case PrimitiveType::Capsule:
        // These shapes are two units tall at scale 1, so y is already the half-height: scale {4,
        // 3, 4} gives {2, 3, 2}, a height of 6.
        case PrimitiveType::Cylinder: return {s.x / 2, s.y, s.z / 2};
        case PrimitiveType::Plane: return {s.x * 5, 0, s.z * 5};
        default: return s * 0.5f;
    }
}
}  // namespace

// Runs from Awake and measures the first child only, so that child and its mesh must be in place,
// at their final position and scale, before then.
void DestructibleBuilding::InitializeSpecific() {
    gameObject().layer = Layers::Of(Layers::Buildings);
    Transform* child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    MeshRenderer* mesh = child ? child->gameObject().GetComponent<MeshRenderer>() : nullptr;
    if (mesh) {
        ChildTrans = child;
        sourcePosition = child->position();
        bounds = {child->position(), Extents(*mesh, child->lossyScale())};
        height = 2 * bounds.extents.y;
    } else {
        // Without a visible child it stands for itself: no shake, and it goes at once when used up.
        Log::Warning("DestructibleBuilding: \"" + gameObject().name + "\" has no child mesh");
        sourcePosition = transform().position();
        bounds = {sourcePosition, {}};
        height = 0;
    }
    // Sleeping stops Update but not Damage, which is called directly and wakes the component
    // through SetState.
    SetEnabled(false);
}

void DestructibleBuilding::SetState(State next) {
    state = next;
    // Update assigns state itself without this method, because it is already awake when it runs.
    if (next != State::INACTIVE && next != State::DEAD) SetEnabled(true);
}

void DestructibleBuilding::Damage(const ProjectileData& p) {
    float now = float(Time::time());
    // Type 2 hits count at most once a second. With hits at 10.0, 10.6 and 11.1 the second is
    // dropped and the third lands, because a dropped hit does not move damageTime. A hit of
    // another type does move it, even one too weak to hurt.
    if (p.CollsionType == 2 && now - damageTime < 1) return;
    damageTime = now;
    DestructibleData& d = destructibleData;
    if (d.destroyed) return;
    // A level 5 building needs a hitter of level 5 or more. A weaker one takes no health and
    // causes no shake, though the collision sound can still play.
    bool allowed = d.level <= p.level;
    if (allowed) d.health -= p.damage;
    if (d.health <= 0) {
        SetState(State::HIT_DESTROY);
        return;
    }
    const std::string& name = p.hitterName;
    // Hitters with such names take health silently, with neither shake nor sound. The health check
    // stands above this, so they can still bring the building down.
    if (name.find("Bullet") != std::string::npos || name.find("Fifty") != std::string::npos ||
        name.find(' ') != std::string::npos)
        return;
    if (allowed) SetState(State::HIT_SHAKE);
    AudioManager::Play(d.CollisionClip, 0.8f, true);
}

void DestructibleBuilding::Update() {
    switch (state) {
        case State::INACTIVE: SetEnabled(false); break;
        case State::ACTIVE:
            // Puts the child back exactly at rest, as the last shake step left it off centre. The
            // component goes to sleep on the following frame.
            shakeIntensity = 0;
            if (ChildTrans) ChildTrans->SetPosition(sourcePosition);
            state = State::INACTIVE;
            break;
        case State::HIT_SHAKE:
            // With the default range of 5 the budget is 0.25, and a reduction of 5 per second uses
            // it up in about 0.05 seconds.
            shakeIntensity = destructibleData.shakeRange * 0.05f;
            state = State::SHAKE;
            break;
        case State::SHAKE: Shake(); break;
        case State::HIT_DESTROY: {
            state = State::DESTROY;
            shakeIntensity = destructibleData.shakeRange * 0.05f;
            // From here Damage returns early, so a late hit cannot turn the sinking back into a
            // shake.
            destructibleData.destroyed = true;
            if (GameObject* dust = Loader::LoadPooledObject("BuildingDestructionEmitter_Prefab")) {
                dust->transform().SetPosition(transform().position());
                dust->transform().SetRotation(transform().rotation());
                // Fits the dust to the footprint plus a margin: a half-width of 5 gives a scale of
                // 13.5.
                dust->transform().localScale = {2 * bounds.extents.x + 3.5f, 1, 2 * bounds.extents.z + 3.5f};
                for (auto* ps : dust->GetComponentsInChildren<ParticleSystem>()) ps->Play();
                destructionEmitter = dust;
            }
            auto* body = GetComponent<Rigidbody>();
            if (!body) body = &gameObject().AddComponent<Rigidbody>();
            // Kinematic, so that gravity and collisions do not disturb the descent, which Sink
            // drives by setting the position.
            body->isKinematic = true;
            break;
        }
        case State::DESTROY: Sink(); break;
        case State::DEAD: break;
    }
}

void DestructibleBuilding::Shake() {
    shakeVector = RandomHorizontal() * 0.3f;
    if (ChildTrans) ChildTrans->SetPosition(sourcePosition + shakeVector);
    shakeIntensity = std::max(shakeIntensity - destructibleData.shakeReduction * Time::deltaTime(), 0.f);
    if (shakeIntensity <= 0) state = State::ACTIVE;
}

void DestructibleBuilding::Sink() {
    Transform& t = transform();
    Vector3 at = t.position();
    // The sway fades as the building goes down. With sourcePosition.y 5 and height 10, a y of 0
    // gives 0.5 and a y of -5 gives 0. A height of zero gives no sway and avoids the division.
    float f = height > 0 ? std::max(1 - (sourcePosition.y - at.y) / height, 0.f) : 0.f;
    Vector3 v = RandomHorizontal();
    // The sway is added to the resting x and z, not to the current ones, so it cannot drift.
    t.SetPosition({sourcePosition.x + f * v.x, at.y, sourcePosition.z + f * v.z});
    if (Time::frameCount() % 5 == 0) Burst();
    at = t.position();
    if (at.y > sourcePosition.y - height) {
        t.SetPosition({at.x, at.y - 4 * Time::deltaTime(), at.z});
        return;
    }
    Kill();
}

void DestructibleBuilding::Burst() {
    float ex = bounds.extents.x + 2.5f, ez = bounds.extents.z + 2.5f;
    Vector3 local;
    // Picks one pair of opposite sides, then a side and a point along it, so the blasts ring the
    // building just outside its walls instead of going off inside.
    if (Random::Range(0, 2) == 0) {
        local = {Random::Range(-ex, ex), 0, Random::Range(0, 2) == 0 ? -ez : ez};
    } else {
        local = {Random::Range(0, 2) == 0 ? -ex : ex, 0, Random::Range(-ez, ez)};
    }
    // A whole height from how deep it has sunk up to its height; an empty range gives its lower end.
    int low = int(std::fabs(sourcePosition.y - std::fabs(transform().position().y)));
    int high = int(height);
    int up = Random::Range(low, high);
    // Only x and z of this point are kept; the height is replaced below.
    Vector3 at = transform().TransformPoint(local);
    // Heights count from the building's foot as it stood.
    at.y = sourcePosition.y - height / 2 + float(up);
    Loader::LoadEffect("ExplosionSmall", at, true);
    AudioManager::Play(destructibleData.ExplosionClip, Random::Range(0.3f, 0.5f), true);
}

void DestructibleBuilding::Kill() {
    // The guard is the state, not the destroyed flag, because that flag is already set when
    // sinking starts. It keeps the reward from being paid twice.
    if (state == State::DEAD) return;
    state = State::DEAD;
    if (GameObject* dust = destructionEmitter.get()) {
        // Stops new dust but leaves the object for 1.2 seconds, so particles already in the air
        // can fade.
        for (auto* ps : dust->GetComponentsInChildren<ParticleSystem>()) ps->Stop();
        SpawnPool* pool = PoolManager::Get(Loader::EffectPool);
        // Dust taken from the pool must go back to it; destroying it would leave the pool with a
        // dead entry.
        if (pool && pool->IsSpawned(dust))
            pool->Despawn(dust, 1.2f);
        else
            Destroy(dust, 1.2f);
    }
    Destroy(&gameObject());
    MissionManager::AddCoin(destructibleData.type, destructibleData.score);
}

namespace {
// A point or direction as the driver reads it: "x y z".
std::string Spaced(Vector3 v) {
    return Fields::Format(v.x) + " " + Fields::Format(v.y) + " " + Fields::Format(v.z);
}
}  // namespace

void DestructibleBuilding::Publish(Fields& f) const {
    // Indexed by the state's number, so the order must match the State enum.
    static const char* const names[] = {"INACTIVE", "ACTIVE", "HIT_SHAKE", "SHAKE", "HIT_DESTROY", "DESTROY", "DEAD"};
    Destructible::Publish(f);
    f.Add("state", names[int(state)]);
    f.Add("sourcePosition", Spaced(sourcePosition));
    f.Add("shakeVector", Spaced(shakeVector));
    f.Add("damageTime", damageTime);
    f.Add("height", height);
    f.Add("shakeIntensity", shakeIntensity);
    f.Add("y", transform().position().y);
}

}  // namespace DestroySpace
