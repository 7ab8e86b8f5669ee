// Material lists: slots dress groups of a body's parts, by material or by path.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialSlots.h"

using namespace engine;

namespace {
std::shared_ptr<Material> Tinted(Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}
}  // namespace

TEST(MaterialSlots, ASlotDressesItsGroupOnlyAndPublishesThePath) {
    Runtime::Start({});
    Resources::Clear();
    Resources::Add("Skins/Red", Tinted(Color::Hex(0xFF0000)));
    auto& body = GameObject::Create("Parrot");
    MeshRenderer& torso = CreatePrimitive("Torso", PrimitiveType::Sphere, &body.transform());
    MeshRenderer& head = CreatePrimitive("Head", PrimitiveType::Sphere, &body.transform());
    MeshRenderer& wing = CreatePrimitive("Wing", PrimitiveType::Box, &body.transform(), {}, {1, 1, 1}, Color::Hex(0x00FF00));
    auto& slots = body.AddComponent<MaterialSlots>();
    EXPECT_EQ(slots.AddSlot("Body", {&torso, &head}), 0);
    EXPECT_EQ(slots.AddSlot("Wings", {&wing}), 1);
    EXPECT_EQ(slots.IndexOf("Wings"), 1);
    EXPECT_EQ(slots.IndexOf("Tail"), -1);

    EXPECT_TRUE(slots.SetMaterialPath(0, "Skins/Red"));
    EXPECT_EQ(torso.effectiveColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(head.material, torso.material);
    EXPECT_EQ(wing.material, nullptr);  // another slot's part keeps its own look
    Fields f;
    slots.Publish(f);
    ASSERT_NE(f.Find("slot.Body"), nullptr);
    EXPECT_EQ(*f.Find("slot.Body"), "Skins/Red");
    EXPECT_EQ(*f.Find("slot.Wings"), "");

    // A path naming no material: the parts wear none and show their colour again.
    Log::Clear();
    EXPECT_TRUE(slots.SetMaterialPath(0, "Skins/Nothing"));
    EXPECT_EQ(torso.material, nullptr);
    EXPECT_EQ(slots.path(0), "Skins/Nothing");
    EXPECT_TRUE(Log::Contains("no material"));

    // No such slot: nothing changes, a warning.
    EXPECT_FALSE(slots.SetMaterialPath(2, "Skins/Red"));
    EXPECT_FALSE(slots.SetMaterial(-1, Tinted(Color::white())));
    EXPECT_EQ(wing.material, nullptr);
    EXPECT_TRUE(Log::Contains("no slot 2"));
}

TEST(MaterialSlots, APartDestroyedBeforeTheDressIsSkipped) {
    Runtime::Start({});
    auto& body = GameObject::Create("Cat");
    MeshRenderer& ear = CreatePrimitive("Ear", PrimitiveType::Sphere, &body.transform());
    MeshRenderer& tail = CreatePrimitive("Tail", PrimitiveType::Sphere, &body.transform());
    auto& slots = body.AddComponent<MaterialSlots>();
    slots.AddSlot("Body", {&ear, &tail});
    Destroy(&ear.gameObject());
    Runtime::Get().Step(1.0 / 60);
    auto red = Tinted(Color::Hex(0xFF0000));
    EXPECT_TRUE(slots.SetMaterial(0, red));
    EXPECT_EQ(tail.material, red);
    EXPECT_EQ(slots.material(0), red);
}

// A material's named vectors: unset names read as zero, and a renderer's own copy keeps
// what it is given away from every other user of the shared material.
TEST(MaterialVectors, ARenderersCopyKeepsItsVectorsToItself) {
    Runtime::Start({});
    auto shared = std::make_shared<engine::Material>();
    EXPECT_EQ(shared->GetVector("_ForceGlobal"), engine::Vector4{});
    EXPECT_FALSE(shared->HasVector("_ForceGlobal"));
    shared->SetVector("_Tint", {1, 2, 3, 4});

    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    auto& ra = a.AddComponent<engine::MeshRenderer>();
    auto& rb = b.AddComponent<engine::MeshRenderer>();
    ra.material = rb.material = shared;
    ra.MaterialInstance().SetVector("_ForceGlobal", {0.5f, -0.25f, 0, 0});
    EXPECT_EQ(ra.MaterialInstance().GetVector("_ForceGlobal"), (engine::Vector4{0.5f, -0.25f, 0, 0}));
    EXPECT_EQ(ra.MaterialInstance().GetVector("_Tint"), (engine::Vector4{1, 2, 3, 4}));  // copied along
    EXPECT_FALSE(shared->HasVector("_ForceGlobal"));
    EXPECT_FALSE(rb.material->HasVector("_ForceGlobal"));
    ra.MaterialInstance().SetVector("_ForceGlobal", {0, 0, 1, 0});  // set again: replaced
    EXPECT_EQ(ra.MaterialInstance().GetVector("_ForceGlobal"), (engine::Vector4{0, 0, 1, 0}));
}
