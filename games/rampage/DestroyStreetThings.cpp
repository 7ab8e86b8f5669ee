// The town's street things: kiosks, bus shelters, fences and statues built
// from bright primitives. Each is a plain destructible on the "Destructibles"
// layer, which blasts reach; it has a box collider and no body, so it costs the
// physics nothing until it is wrecked and flies off.
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/Destructible.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace::Content {

namespace {

// What each kind is worth and how much it takes.
struct Kind {
    const char* name;
    float health;
    int score;
};
constexpr Kind kKinds[] = {{"Kiosk", 40, 15}, {"BusShelter", 30, 12}, {"Fence", 20, 8}, {"Statue", 60, 25}};

void Part(const char* name, PrimitiveType shape, Transform& parent, Vector3 at, Vector3 scale, Color color) {
    CreatePrimitive(name, shape, &parent, at, scale, color);
}

// The looks of each kind and the box around them (centre, size).
void Kiosk(Transform& t, BoxCollider& box) {
    Part("Booth", PrimitiveType::Box, t, {0, 1.1f, 0}, {2.2f, 2.2f, 1.8f}, Color::Hex(0xFF5252));
    Part("Counter", PrimitiveType::Box, t, {0, 1, -1}, {2.3f, 0.15f, 0.5f}, Color::white());
    Part("Roof", PrimitiveType::Box, t, {0, 2.35f, -0.1f}, {2.6f, 0.3f, 2.2f}, Color::Hex(0xFFEB3B));
    Part("Sign", PrimitiveType::Sphere, t, {0, 2.9f, 0}, {0.8f, 0.8f, 0.2f}, Color::Hex(0x40C4FF));
    box.center = {0, 1.45f, -0.1f};
    box.size = {2.6f, 2.9f, 2.2f};
}

void BusShelter(Transform& t, BoxCollider& box) {
    Part("Roof", PrimitiveType::Box, t, {0, 2.4f, 0}, {3.2f, 0.15f, 1.4f}, Color::Hex(0x2979FF));
    Part("Glass", PrimitiveType::Box, t, {0, 1.35f, 0.6f}, {3, 1.8f, 0.08f}, Color::Hex(0xB3E5FC));
    for (float x : {-1.5f, 1.5f})
        Part("Post", PrimitiveType::Cylinder, t, {x, 1.2f, 0.6f}, {0.12f, 1.2f, 0.12f}, Color::Hex(0xECEFF1));
    Part("Seat", PrimitiveType::Box, t, {0, 0.5f, 0.3f}, {2.4f, 0.12f, 0.4f}, Color::Hex(0xFF9100));
    box.center = {0, 1.25f, 0};
    box.size = {3.2f, 2.5f, 1.4f};
}

void Fence(Transform& t, BoxCollider& box) {
    for (int i = 0; i < 5; ++i)
        Part("Picket", PrimitiveType::Box, t, {-2 + float(i), 0.5f, 0}, {0.18f, 1, 0.12f}, Color::Hex(0xFF80AB));
    for (float y : {0.35f, 0.75f}) Part("Rail", PrimitiveType::Box, t, {0, y, 0}, {4.4f, 0.12f, 0.08f}, Color::white());
    box.center = {0, 0.5f, 0};
    box.size = {4.4f, 1, 0.25f};
}

void Statue(Transform& t, BoxCollider& box) {
    Part("Plinth", PrimitiveType::Box, t, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, Color::Hex(0xB39DDB));
    const Color gold = Color::Hex(0xFFC400);
    Part("Body", PrimitiveType::Sphere, t, {0, 1.7f, 0}, {1, 1.3f, 0.9f}, gold);
    Part("Head", PrimitiveType::Sphere, t, {0, 2.6f, 0}, {0.7f, 0.7f, 0.7f}, gold);
    for (float x : {-0.28f, 0.28f}) Part("Ear", PrimitiveType::Sphere, t, {x, 2.95f, 0}, {0.25f, 0.25f, 0.15f}, gold);
    box.center = {0, 1.5f, 0};
    box.size = {1.6f, 3, 1.6f};
}

}  // namespace

GameObject& StreetThing(Transform* parent, Vector3 at, int kind) {
    kind = ((kind % 4) + 4) % 4;
    GameObject& g = GameObject::Create(kKinds[kind].name, parent);
    g.transform().localPosition = at;
    Transform& t = g.transform();
    auto& box = g.AddComponent<BoxCollider>();
    switch (kind) {
        case 0: Kiosk(t, box); break;
        case 1: BusShelter(t, box); break;
        case 2: Fence(t, box); break;
        default: Statue(t, box); break;
    }
    g.layer = Layers::Of(Layers::Destructibles);
    for (Transform* c : t.children()) c->gameObject().layer = g.layer;
    auto& d = g.AddComponent<Destructible>();
    d.destructible = kKinds[kind].name;
    d.destructibleData.type = kKinds[kind].name;
    d.destructibleData.health = kKinds[kind].health;
    d.destructibleData.score = kKinds[kind].score;
    d.destructibleData.CollisionClip = Loader::LoadAudio("Clonk");
    d.destructibleData.ExplosionClip = Loader::LoadAudio("Wreck");
    return g;
}

}  // namespace DestroySpace::Content
