/*
 * Makes a stone from a template, bursts it on one timer and finishes on another. Burst detaches
 * the stone's mesh parts and throws them as physics bodies, each with its own delayed destruction,
 * so they outlive the stone. Stone is a weak reference shared by the steps, and DestroyStone
 * clears it before a new run, at the end and on a stop.
 */
#include "character/stories/MoveItemTyran6.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

using engine::Vector3;

namespace {
constexpr float kDensity = 2.75f;     // stone, for parts without a body or a collider
constexpr float kDrag = 0.9f, kAngularDrag = 0.6f;
constexpr float kTorque = 1000;
constexpr float kPartLife = 5;         // seconds, plus a random fraction of one
}  // namespace

void MoveItemTyran6::StoryStart() {
    DestroyStone();
    if (engine::GameObject* stone = engine::Templates::Instantiate(StonePrefab, &transform())) {
        stone->transform().localPosition = StonePos;
        stone->transform().localRotation = {};
        Stone = stone;
    }
    After(DestroyTime, [this] { Burst(); });
    After(MoveTime, [this] {
        Finish();
        DestroyStone();
    });
}

void MoveItemTyran6::Burst() {
    engine::GameObject* stone = Stone.get();
    // The timer may find no stone, if the template gave none or it was destroyed before.
    if (!stone) return;
    if (ShakeCamera* s = CameraShake.get()) {
        s->setShakeTime = BurstShakeTime;
        s->shake();
    }
    engine::Transform* effect = stone->transform().Find("DestroyEffect");
    if (effect) effect->gameObject().SetActive(true);
    // Parts fly away from this object's position, not from the stone's own, which differs by
    // StonePos.
    Vector3 centre = transform().position();
    // The list is complete before the loop starts taking parts out of the hierarchy.
    std::vector<engine::MeshRenderer*> parts = stone->GetComponentsInChildren<engine::MeshRenderer>();
    for (engine::MeshRenderer* part : parts) {
        engine::GameObject& g = part->gameObject();
        // The burst's effect is not a part; the member itself is never thrown.
        if (&g == &gameObject() || (effect && g.transform().IsChildOf(*effect))) continue;
        // Parts with this name are just hidden; they stay under the stone and go when it is
        // destroyed.
        if (g.name == "Destroy") {
            part->SetEnabled(false);
            continue;
        }
        // Detached so that DestroyStone does not take the flying part with it.
        g.transform().SetParent(nullptr, true);
        auto* body = g.GetComponent<engine::Rigidbody>();
        // A part's own body keeps its mass. The density is applied only where both body and
        // collider had to be added.
        if (!body) {
            body = &g.AddComponent<engine::Rigidbody>();
            if (!g.GetComponent<engine::Collider>()) {
                g.AddComponent<engine::BoxCollider>();
                body->SetDensity(kDensity);
            }
        }
        body->drag = kDrag;
        body->angularDrag = kAngularDrag;
        Vector3 direction = (g.transform().position() - centre).normalized();
        float r = engine::Random::Range(0.3f, 1.f);
        // The upward impulse grows with mass, so heavy parts rise too. For a level direction, mass
        // 10 and r 0.5 give 10 * 0.5 + 1 = 6, an upward speed of 0.6.
        body->AddForce(direction + Vector3::up() * (body->mass * r + 1), engine::ForceMode::Impulse);
        float turn = 90.f + float(engine::Random::Range(-20, 21));
        // Turning the direction by about 90 degrees around the vertical lays the torque axis
        // across the flight, so the part tumbles along its way.
        body->AddTorque(engine::Quaternion::AngleAxis(turn, Vector3::up()) * direction * kTorque);
        engine::Destroy(&g, kPartLife + engine::Random::value());
    }
}

void MoveItemTyran6::DestroyStone() {
    // A stone of a cut-short run would otherwise stay, hidden or not, and pile up with the next.
    if (engine::GameObject* s = Stone.get()) engine::Destroy(s);
    Stone.reset();
}

void MoveItemTyran6::StoryStop(bool) { DestroyStone(); }

void MoveItemTyran6::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("Stone", Stone.get() != nullptr);
}
