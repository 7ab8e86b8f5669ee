// The navigation mesh built from walkable ground and obstacles, and points found on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/Physics.h"
#include "tests/engine/nav/NavScene.h"

using namespace engine;

namespace {
class NavMeshBuild : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }
};
}  // namespace

TEST_F(NavMeshBuild, ComesFromWalkableGroundWhenFirstNeeded) {
    testnav::Ground(30);
    EXPECT_TRUE(NavMesh::isBuilt());  // no Build() call: built on first use
    EXPECT_GT(NavMesh::polygonCount(), 0);
    NavMesh::Clear();
    EXPECT_TRUE(NavMesh::isBuilt());  // due again, and built again
}

TEST_F(NavMeshBuild, WithoutWalkableGroundThereIsNoMesh) {
    auto& box = GameObject::Create("Crate");
    box.AddComponent<BoxCollider>().size = {4, 1, 4};
    EXPECT_FALSE(NavMesh::isBuilt());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 10));
    EXPECT_FALSE(NavMesh::Build());
    EXPECT_TRUE(Log::Contains("no collider is marked walkable"));
}

TEST_F(NavMeshBuild, SamplePositionFindsTheNearestPointWithinTheRadius) {
    testnav::Ground(30);                     // walkable up to 14.5 from the centre (radius 0.5 kept from the edge)
    testnav::Wall({0, 1, 0}, {2, 2, 10});    // blocked from x -1.5 to 1.5, z -5.5 to 5.5
    struct Case {
        Vector3 from;
        float radius;
        bool found;
        Vector3 expected;
        float tolerance;
    } cases[] = {
        {{3, 2, 3}, 3, true, {3, 0, 3}, 0.05f},          // straight down onto the ground
        {{3, 2, 3}, 1.9f, false, {}, 0},                 // the ground is 2 below
        {{20, 0, 0}, 3, false, {}, 0},                   // beyond the edge, out of reach
        {{20, 0, 0}, 6, true, {14.5f, 0, 0}, 0.3f},      // beyond the edge, the edge is near enough
        {{0.5f, 0, 0}, 3, true, {1.5f, 0, 0}, 0.3f},     // inside the wall: out at its nearer side
        {{3, 0, 3}, -1, false, {}, 0},                   // no radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " r " << c.radius);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.from, hit, c.radius), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f);
        EXPECT_NEAR(hit.position.z, c.expected.z, c.tolerance);
        EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.from), 1e-3f);
        EXPECT_LE(hit.distance, c.radius);
    }
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 3, 0));  // no area asked for
}

TEST_F(NavMeshBuild, ObstaclesByLayerTriggersAndSwitchedOffCollidersAreLeftOut) {
    testnav::Ground(30);
    auto& sensor = testnav::Wall({5, 1, 5}, {2, 2, 2});
    sensor.GetComponent<BoxCollider>()->isTrigger = true;
    testnav::Wall({-5, 1, 5}, {2, 2, 2}).GetComponent<BoxCollider>()->SetEnabled(false);
    testnav::Wall({-5, 1, -5}, {2, 2, 2}).SetActive(false);
    auto& person = testnav::Wall({5, 1, -5}, {2, 2, 2});
    person.layer = LayerMask::Define("NavTestPeople");
    NavMesh::settings.obstacleLayers = ~(1 << person.layer);
    ASSERT_TRUE(NavMesh::Build());
    for (Vector3 p : {Vector3{5, 0, 5}, Vector3{-5, 0, 5}, Vector3{-5, 0, -5}, Vector3{5, 0, -5}}) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 0.2f)) << p.x << "," << p.z;  // walkable right there
    }
    testnav::Wall({0, 1, 0}, {2, 2, 2});
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.2f));  // not in the mesh until built again
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.2f));
}

TEST_F(NavMeshBuild, SteepAndTurnedGroundFollowsTheSlopeLimit) {
    // A ramp of 30 degrees up to a platform; a ramp of 60 degrees is too steep.
    testnav::Ground(30);
    auto& gentle = testnav::Walkable({-6, 0, 0}, {4, 0.2f, 8});
    gentle.transform().SetEulerAngles({30, 0, 0});
    auto& steep = testnav::Walkable({6, 0, 0}, {4, 0.2f, 8});
    steep.transform().SetEulerAngles({60, 0, 0});
    ASSERT_TRUE(NavMesh::Build());
    NavMeshHit hit;
    // 2.5 m up each ramp from its centre, on its top face.
    EXPECT_TRUE(NavMesh::SamplePosition(gentle.transform().TransformPoint({0, 0.1f, -2.5f}), hit, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition(steep.transform().TransformPoint({0, 0.1f, -2.5f}), hit, 0.5f));
}

TEST(NavMeshScenes, EachSceneBuildsItsOwnMesh) {
    SceneManager::Register("NavWalled", [] {
        testnav::Ground(30);
        testnav::Wall({0, 1, 0}, {4, 2, 4});
    });
    SceneManager::Register("NavOpen", [] { testnav::Ground(30); });
    AppDefinition app;
    app.name = "nav-test";
    app.scenes = {"NavWalled", "NavOpen"};
    SceneManager::RegisterApp(app);
    SceneManager::UseApp("nav-test");
    Runtime::Start({});
    NavMeshHit hit;
    for (const char* scene : {"NavWalled", "NavOpen", "NavWalled"}) {
        ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
        Runtime::Get().Step(1.0 / 60);
        EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, hit, 0.2f), std::string(scene) == "NavOpen") << scene;
    }
    Runtime::Shutdown();
}

TEST_F(NavMeshBuild, TheInsideOfABoxIsNoFloor) {
    testnav::Ground(30);
    testnav::Wall({0, 3, 0}, {8, 6, 8});                   // a house with room to stand inside
    auto& stage = testnav::Walkable({9, 1.5f, 9}, {6, 3, 6});  // a stage to walk on, solid below
    stage.transform().localRotation = Quaternion::Euler(0, 30, 0);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 3));    // no floor in the house
    EXPECT_FALSE(NavMesh::SamplePosition({0, 6, 0}, hit, 0.5f));  // nor on its roof
    EXPECT_FALSE(NavMesh::SamplePosition({9, 0, 9}, hit, 1));     // nor under the stage
    ASSERT_TRUE(NavMesh::SamplePosition({9, 3, 9}, hit, 0.5f));   // but on it
    EXPECT_NEAR(hit.position.y, 3, 0.1f);
}
