// The monster's ground probe: 17 short lines under its feet, tested in a fixed
// order from the centre outwards, on a ring 0.0075 inside the probe's radius.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/rampage/RampageFixture.h"

namespace {

// A speck of ground (4 mm wide) at `at`.
GameObject& Speck(Vector3 at) {
    GameObject& g = GameObject::Create("Speck");
    g.transform().localPosition = at;
    g.AddComponent<BoxCollider>().size = {0.004f, 0.004f, 0.004f};
    return g;
}

}  // namespace

TEST(GroundProbe, LinesGoFromTheCentreOutwardsInTheirOrder) {
    DetermineGround g;
    g.maxGroundedRadius2 = 1;
    // (x, z) with forward +z and right +x.
    const float expected[17][2] = {
        {0, 0},
        {0, -0.5f}, {0, 0.5f}, {-0.5f, 0}, {0.5f, 0},
        {-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f},
        {0, -1}, {0, 1}, {-1, 0}, {1, 0},
        {-0.75f, -0.75f}, {0.75f, 0.75f}, {0.75f, -0.75f}, {-0.75f, 0.75f},
    };
    auto offsets = g.Offsets({0, 0, 1}, {1, 0, 0});
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_NEAR(offsets[size_t(i)].x, expected[i][0], 1e-6f);
        EXPECT_NEAR(offsets[size_t(i)].y, 0, 1e-6f);
        EXPECT_NEAR(offsets[size_t(i)].z, expected[i][1], 1e-6f);
    }
}

// Lifted far above the town, the monster finds ground only where a speck lies on
// one of its lines, between 0.2 above and 0.2 below its feet.
TEST_F(Rampage, TheProbeFindsGroundOnEachLineAndNowhereElse) {
    monster->GetComponent<Rigidbody>()->isKinematic = true;
    for (float yaw : {0.f, 90.f}) {
        SCOPED_TRACE("turned " + std::to_string(int(yaw)));
        monster->transform().SetPosition({0, 40, 0});
        monster->transform().SetEulerAngles({0, yaw, 0});
        const Vector3 p = monster->transform().position();
        const Vector3 f = monster->transform().forward(), r = monster->transform().right();
        move->CheckGround();
        EXPECT_FALSE(move->GroundedData.currentlyCollision);
        EXPECT_FLOAT_EQ(move->GroundedData.maxGroundedRadius2, 0.3f - 0.0075f);
        const float r2 = move->GroundedData.maxGroundedRadius2;

        struct Case {
            std::string what;
            Vector3 at;
            bool ground;
        };
        std::vector<Case> cases;
        auto offsets = move->GroundedData.Offsets(f, r);
        for (size_t i = 0; i < offsets.size(); ++i) cases.push_back({"line " + std::to_string(i + 1), p + offsets[i], true});
        cases.push_back({"near the top of the lines", p + Vector3{0, 0.19f, 0}, true});
        cases.push_back({"above the lines", p + Vector3{0, 0.21f, 0}, false});
        cases.push_back({"below the lines", p + Vector3{0, -0.21f, 0}, false});
        cases.push_back({"at the radius, outside the ring", p + f * (r2 + 0.006f), false});
        cases.push_back({"between two lines of the ring", p + (f * 0.9f + r * 0.44f).normalized() * r2, false});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            GameObject& speck = Speck(c.at);
            move->GroundedData.currentlyCollision = !c.ground;
            move->CheckGround();
            EXPECT_EQ(move->GroundedData.currentlyCollision, c.ground);
            EXPECT_EQ(monster->GetComponent<Animator>()->GetBool("Grounded"), c.ground);
            speck.SetActive(false);
            Destroy(&speck);
        }
        game.RunFrames(1);
    }
}
