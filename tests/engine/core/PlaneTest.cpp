// A ray meeting a plane: where a touch lands on the floor of a board seen
// through the camera, and the rays that never reach it.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

using namespace engine;

// Checks the ray and plane calculation twice: alone on rays whose distances are worked out by
// hand, then as the last step from a screen point back to the floor. The table fixes both results
// of Raycast, the yes or no and the distance. The camera test projects known floor points to the
// screen, casts a ray back through each pixel and expects the same points again. Only that second
// test needs the runtime, because its camera sits on a game object.
TEST(Plane, ARayMeetsItInFrontOnlyAndNeverWhenParallel) {
    struct Case {
        const char* what;
        Plane plane;
        Ray ray;
        bool meets;
        float enter;
    };
    const Vector3 down{0, -1, 0};
    const Case cases[] = {
        {"straight down onto the floor", Plane({0, 1, 0}, {0, 0, 0}), {{2, 10, 3}, down}, true, 10},
        {"onto a raised floor", Plane({0, 1, 0}, {5, 2, -7}), {{2, 10, 3}, down}, true, 8},
        {"a normal of any length", Plane({0, 4, 0}, {0, 2, 0}), {{0, 10, 0}, down}, true, 8},
        {"from below, facing away", Plane({0, 1, 0}, {}), {{0, -3, 0}, down}, false, -3},
        {"from below, facing up", Plane({0, 1, 0}, {}), {{0, -3, 0}, {0, 1, 0}}, true, 3},
        {"along the floor", Plane({0, 1, 0}, {}), {{0, 1, 0}, {1, 0, 0}}, false, 0},
        {"slanted at 45 degrees", Plane({0, 1, 0}, {}), {{0, 4, 0}, Vector3{1, -1, 0}.normalized()}, true, 5.656854f},
        {"a wall seen head on", Plane({0, 0, -1}, {0, 0, 6}), {{0, 0, 1}, {0, 0, 1}}, true, 5},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, which shows that Raycast writes the distance on a
        // miss too: -3 for a plane behind the ray, 0 for a parallel one.
        float enter = 99;
        EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.meets) << c.what;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.what;
    }
}

TEST(Plane, ATouchThroughATiltedCameraLandsOnTheFloorPointItShows) {
    Runtime::Start({});
    auto& g = GameObject::Create("Main Camera");
    g.tag = "MainCamera";
    g.transform().localPosition = {0, 30, -12};
    g.transform().SetEulerAngles({70, 0, 0});
    auto& cam = g.AddComponent<Camera>();
    const Plane floor({0, 1, 0}, {0, 0.5f, 0});
    for (Vector3 target : {Vector3{0, 0.5f, 0}, Vector3{-15, 0.5f, 9}, Vector3{18, 0.5f, -10}}) {
        const Vector3 screen = cam.WorldToScreenPoint(target);
        // Only x and y go back in. The depth from the projection is dropped, so the distance has
        // to come from the floor plane.
        const Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
        float enter = 0;
        ASSERT_TRUE(floor.Raycast(ray, enter));
        const Vector3 hit = ray.GetPoint(enter);
        EXPECT_NEAR(hit.x, target.x, 1e-2f);
        EXPECT_NEAR(hit.y, 0.5f, 1e-3f);
        EXPECT_NEAR(hit.z, target.z, 1e-2f);
    }
    // A point above the horizon sends the ray into the sky: it never meets the floor ahead.
    float enter = 0;
    // Levelled, the camera no longer looks down, so a point high on the screen gives a climbing
    // ray and the floor lies behind it.
    g.transform().SetEulerAngles({0, 0, 0});
    EXPECT_FALSE(floor.Raycast(cam.ScreenPointToRay({640, 700}), enter));
    Runtime::Shutdown();
}
