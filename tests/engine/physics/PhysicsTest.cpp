// Ray casts against colliders on named layers: what is hit, where and how far.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/physics/RayGeometry.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
class RayCasts : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }

    template <class C>
    C& Make(const char* name, Vector3 at, const char* layer = "Default", Transform* parent = nullptr) {
        auto& g = GameObject::Create(name, parent);
        g.transform().localPosition = at;
        g.layer = LayerMask::Define(layer);
        return g.AddComponent<C>();
    }
};
const Ray kForward{{0, 0, -10}, {0, 0, 1}};
}  // namespace

TEST_F(RayCasts, LayersHaveNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    int a = LayerMask::Define("TestLayerA");
    EXPECT_GE(a, 8);
    EXPECT_EQ(LayerMask::Define("TestLayerA"), a);  // the same layer every time
    int b = LayerMask::Define("TestLayerB");
    EXPECT_NE(a, b);
    EXPECT_EQ(LayerMask::LayerToName(a), "TestLayerA");
    EXPECT_EQ(LayerMask::GetMask("TestLayerA", "TestLayerB", "NoSuchLayer"), (1 << a) | (1 << b));
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
}

TEST_F(RayCasts, ALayerCanBeNamedAtAChosenIndex) {
    EXPECT_EQ(LayerMask::DefineAt("TestLayerAt30", 30), 30);
    EXPECT_EQ(LayerMask::DefineAt("TestLayerAt30", 29), 30);  // a name keeps its layer
    EXPECT_EQ(LayerMask::LayerToName(30), "TestLayerAt30");
    // A taken or reserved index falls back to the first free layer.
    int taken = LayerMask::DefineAt("TestLayerAlso30", 30);
    EXPECT_NE(taken, 30);
    EXPECT_GE(taken, 8);
    int low = LayerMask::DefineAt("TestLayerAt2", 2);
    EXPECT_NE(low, 2);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
}

TEST_F(RayCasts, TheNearestColliderOnTheMasksLayersIsHit) {
    Make<SphereCollider>("Near", {0, 0, 0}, "Other");
    Make<BoxCollider>("Far", {0, 0, 5}, "Wanted");
    Make<BoxCollider>("Behind", {0, 0, -20}, "Wanted");  // behind the ray's start
    Make<SphereCollider>("Ignored", {0, 0, -5}, "Ignore Raycast");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.name(), "Near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    ASSERT_TRUE(Physics::Raycast(kForward, hit, 800, LayerMask::GetMask("Wanted")));
    EXPECT_EQ(hit.name(), "Far");
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(kForward, hit, 14, LayerMask::GetMask("Wanted")));  // too short
    EXPECT_EQ(Physics::RaycastAll(kForward, 800, Physics::AllLayers).size(), 3u);
}

TEST_F(RayCasts, OnlyEnabledCollidersOnActiveObjectsAndTriggersWhenAsked) {
    auto& off = Make<SphereCollider>("Off", {0, 0, 0});
    auto& hidden = Make<SphereCollider>("Hidden", {0, 0, 1});
    auto& trigger = Make<SphereCollider>("Trigger", {0, 0, 2});
    trigger.isTrigger = true;
    Make<SphereCollider>("Solid", {0, 0, 3});
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.name(), "Trigger");
    ASSERT_TRUE(Physics::Raycast(kForward, hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.name(), "Solid");
    off.SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.name(), "Off");
    Destroy(&off.gameObject());
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.name(), "Trigger");
}

TEST_F(RayCasts, BoxesFollowTheirTransformsRotationAndScale) {
    // A parent turned 45 degrees about y with a box stretched along its own x.
    auto& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {0, 0, 4};
    parent.transform().SetLocalEulerAngles({0, 45, 0});
    auto& box = Make<BoxCollider>("Box", {0, 0, 0}, "Default", &parent.transform());
    box.transform().localScale = {4, 1, 1};
    RaycastHit hit;
    // Along world x at the parent's centre: the 4-wide box seen diagonally; the face
    // x' = -0.5 (local) lies where world (x + z) / sqrt(2) = -2 ... solved exactly:
    Ray across{{-10, 0, 4}, {1, 0, 0}};
    ASSERT_TRUE(Physics::Raycast(across, hit));
    // In the box's frame the ray runs along (cos45, 0, sin45) and meets the face z' = -0.5 first.
    EXPECT_NEAR(hit.distance, 10 - 0.5f * std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-4f);

    // Straight down the middle the stretched side is hit: 2 units out along local x.
    Ray down{{0, 10, 4}, {0, -1, 0}};
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    Ray besideEnd{{1.2f, 10, 4 - 1.2f}, {0, -1, 0}};  // 1.7 out along local x: inside the 4-wide box
    EXPECT_TRUE(Physics::Raycast(besideEnd, hit));
    Ray pastEnd{{1.2f, 10, 4 + 1.2f}, {0, -1, 0}};    // 1.7 out along local z: beyond its half unit
    EXPECT_FALSE(Physics::Raycast(pastEnd, hit));
}

TEST_F(RayCasts, SpheresAndCapsulesStayRoundWhenScaled) {
    auto& sphere = Make<SphereCollider>("Sphere", {0, 0, 0});
    sphere.transform().localScale = {1, 3, 1};  // the radius grows with the largest axis
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_NEAR(hit.distance, 10 - 1.5f, 1e-4f);
    Destroy(&sphere.gameObject());

    auto& capsule = Make<CapsuleCollider>("Capsule", {0, 0, 0});
    capsule.transform().localScale = {2, 2, 1};  // radius 0.5 x 2, height 2 x 2
    Ray atTop{{0, 1.5f, -10}, {0, 0, 1}};         // through the top sphere, 0.5 above its centre at y 1
    ASSERT_TRUE(Physics::Raycast(atTop, hit));
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(1 - 0.25f), 1e-4f);
    EXPECT_NEAR(hit.normal.y, 0.5f, 1e-4f);
    Ray side{{-10, 0.5f, 0}, {1, 0, 0}};          // the straight part
    ASSERT_TRUE(Physics::Raycast(side, hit));
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    Ray above{{0, 2.1f, -10}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(above, hit));
    Ray along{{0, -10, 0}, {0, 1, 0}};            // up its axis: the bottom cap
    ASSERT_TRUE(Physics::Raycast(along, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
}

TEST_F(RayCasts, AColliderChangedSinceTheLastCastIsSeenWhereItIsNow) {
    // Each change puts a collider that was missed in the ray's way, with no step of the world
    // between the casts; moved away again, it is missed again.
    struct Case {
        const char* what;
        std::function<void(Collider&, Transform& parent, Transform& other)> change;
    };
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    const Case cases[] = {
        {"moved into the way", [](Collider& c, Transform&, Transform&) { c.transform().localPosition = {-3, 0, 0}; }},
        {"its parent moved", [](Collider&, Transform& parent, Transform&) { parent.localPosition = {-3, 0, 0}; }},
        {"its parent turned", [](Collider&, Transform& parent, Transform&) { parent.SetLocalEulerAngles({0, 180, 0}); }},
        {"its parent scaled", [](Collider&, Transform& parent, Transform&) { parent.localScale = {-1, 1, 1}; }},
        {"put under another parent", [](Collider& c, Transform&, Transform& other) { c.transform().SetParent(&other, false); }},
        {"grown", [](Collider& c, Transform&, Transform&) {
             if (auto* box = dynamic_cast<BoxCollider*>(&c)) box->size = {13, 1, 1};
             if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) sphere->radius = 7;
             if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) capsule->direction = 0, capsule->height = 14;
         }},
    };
    for (int shape = 0; shape < 3; ++shape)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + " (shape " + std::to_string(shape) + ")");
            auto& parent = GameObject::Create("Parent");
            parent.transform().localPosition = {3, 0, 0};
            auto& other = GameObject::Create("Other");
            other.transform().localPosition = {-3, 0, 0};
            Collider* c = shape == 0 ? static_cast<Collider*>(&Make<BoxCollider>("Box", {3, 0, 0}, "Default", &parent.transform()))
                          : shape == 1 ? static_cast<Collider*>(&Make<SphereCollider>("Ball", {3, 0, 0}, "Default", &parent.transform()))
                                       : static_cast<Collider*>(&Make<CapsuleCollider>("Pill", {3, 0, 0}, "Default", &parent.transform()));
            RaycastHit hit;
            EXPECT_FALSE(Physics::Raycast(ray, hit));  // 6 units to the side
            k.change(*c, parent.transform(), other.transform());
            EXPECT_TRUE(Physics::Raycast(ray, hit));
            c->transform().localPosition = {30, 0, 0};  // and out of the way again
            EXPECT_FALSE(Physics::Raycast(ray, hit));
            Destroy(&parent);
            Destroy(&other);
            Runtime::Get().Step(1.0 / 60);
        }
}

TEST(RayGeometry, RaysThatStartInsideDoNotHit) {
    float t;
    Vector3 n;
    EXPECT_FALSE(geometry::RayBox({0, 0, 0}, {0, 0, 1}, {-1, -1, -1}, {1, 1, 1}, t, n));
    EXPECT_FALSE(geometry::RaySphere({0, 0, 0.5f}, {0, 0, 1}, {}, 1, t, n));
    EXPECT_FALSE(geometry::RayCapsule({0, 0.9f, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0.5f, t, n));
    // Parallel to a box's side, outside it.
    EXPECT_FALSE(geometry::RayBox({0, 2, -5}, {0, 0, 1}, {-1, -1, -1}, {1, 1, 1}, t, n));
    ASSERT_TRUE(geometry::RayBox({0, 0.5f, -5}, {0, 0, 2}, {-1, -1, -1}, {1, 1, 1}, t, n));
    EXPECT_FLOAT_EQ(t, 2);  // in lengths of the direction
}
