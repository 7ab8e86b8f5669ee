// Agents walking the navigation mesh: round obstacles, stopping short, held and
// switched off, turning, and following their object when it is moved.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "tests/engine/nav/NavScene.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60;

// Ground 30 m wide with a wall across the straight way from (-6, 0, 0) to (6, 0, 0).
class Agents : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Start({});
        testnav::Ground(30);
        testnav::Wall({0, 1, 0}, {2, 2, 10});
        auto& g = GameObject::Create("Walker");
        g.transform().localPosition = {-6, 0, 0};
        g.AddComponent<CapsuleCollider>();  // its own body is no obstacle
        agent = &g.AddComponent<NavMeshAgent>();
    }
    void TearDown() override { Runtime::Shutdown(); }

    Vector3 Where() const { return agent->transform().position(); }
    void Run(double seconds) {
        for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i) Runtime::Get().Step(kFrame);
    }
    // Runs until the agent has no path left or `seconds` pass; false when it is still walking.
    bool RunUntilArrived(double seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            Runtime::Get().Step(kFrame);
            if (!agent->hasPath()) return true;
        }
        return false;
    }

    NavMeshAgent* agent = nullptr;
    const Vector3 kGoal{6, 0, 0};
};
}  // namespace

TEST_F(Agents, WalksRoundTheWallToItsDestination) {
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->destination().x, 6, 1e-3f);
    float first = agent->remainingDistance();
    EXPECT_GT(first, 15);  // round the end of the wall, not the 12 m through it
    float last = first;
    float walked = 0;
    Vector3 was = Where();
    for (int i = 0; i < 60 * 10 && agent->hasPath(); ++i) {
        Runtime::Get().Step(kFrame);
        Vector3 p = Where();
        // Never inside the wall (x -1..1, z -5..5), nor within most of the agent's radius of it.
        EXPECT_FALSE(std::fabs(p.x) < 1.3f && std::fabs(p.z) < 5.3f) << "frame " << i << " at " << p.x << "," << p.z;
        EXPECT_NEAR(p.y, 0, 0.1f);
        EXPECT_LE(agent->remainingDistance(), last + 1e-3f);
        EXPECT_LE(agent->velocity().magnitude(), agent->speed + 1e-3f);
        last = agent->remainingDistance();
        walked += Vector3::Distance(p, was);
        was = p;
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_NEAR(Where().x, 6, 0.02f);
    EXPECT_NEAR(Where().z, 0, 0.02f);
    EXPECT_NEAR(walked, first, 0.5f);
    Run(0.5);
    EXPECT_LT(agent->velocity().magnitude(), 1e-4f);  // stays there
    EXPECT_NEAR(Where().x, 6, 0.02f);
}

TEST_F(Agents, StopsAtItsStoppingDistance) {
    agent->transform().localPosition = {-6, 0, 8};  // in the open, beside the wall
    agent->stoppingDistance = 2;
    ASSERT_TRUE(agent->SetDestination({6, 0, 8}));
    Run(6);
    EXPECT_TRUE(agent->hasPath());  // there as far as it goes, with the last stretch left
    EXPECT_LE(agent->remainingDistance(), 2.001f);
    EXPECT_GT(agent->remainingDistance(), 1.95f);
    EXPECT_NEAR(Where().x, 4, 0.05f);
    EXPECT_LT(agent->velocity().magnitude(), 1e-4f);
}

TEST_F(Agents, IsStoppedHoldsItAndClearingItWalksOn) {
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Run(1);
    agent->isStopped = true;
    Run(1);  // brakes within speed / acceleration (0.44 s)
    EXPECT_LT(agent->velocity().magnitude(), 1e-4f);
    Vector3 held = Where();
    float left = agent->remainingDistance();
    Run(2);
    EXPECT_EQ(Where(), held);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), left, 1e-4f);
    agent->isStopped = false;
    ASSERT_TRUE(RunUntilArrived(10));
    EXPECT_NEAR(Where().x, 6, 0.02f);
}

TEST_F(Agents, ASwitchedOffAgentStaysAndTakesNoDestination) {
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Run(0.5);
    agent->SetEnabled(false);
    Vector3 held = Where();
    Run(3);
    EXPECT_EQ(Where(), held);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination(kGoal));
    EXPECT_TRUE(Log::Contains("is off or not on a navigation mesh"));
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_TRUE(RunUntilArrived(10));
}

TEST_F(Agents, NothingMovesWhileTimeIsStopped) {
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Time::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(Where(), Vector3(-6, 0, 0));
    Time::SetTimeScale(1);
    Run(0.5);
    EXPECT_GT(Vector3::Distance(Where(), {-6, 0, 0}), 0.5f);
}

TEST_F(Agents, TurnsToFaceItsWayAtItsAngularSpeed) {
    agent->transform().localPosition = {-6, 0, 8};
    agent->transform().SetEulerAngles({0, 180, 0});  // facing away from the destination
    agent->angularSpeed = 90;
    ASSERT_TRUE(agent->SetDestination({6, 0, 8}));
    Run(1);  // a quarter turn in a second, however fast it walks
    Vector3 f = agent->transform().forward();
    EXPECT_NEAR(std::fabs(f.x), 1, 0.05f);
    Run(2);
    EXPECT_NEAR(agent->transform().forward().x, 1, 0.01f);  // facing +x, its way

    agent->updateRotation = false;
    agent->transform().SetEulerAngles({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({-6, 0, 8}));
    Run(1);
    EXPECT_NEAR(agent->transform().forward().z, 1, 1e-4f);  // left as it was
    EXPECT_LT(Where().x, 5);                                 // while it walks back
}

TEST_F(Agents, MovedByItsTransformItWalksOnFromThere) {
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Run(1);
    agent->transform().SetPosition({10, 0.5f, 10});  // placed elsewhere by the game
    Run(0.1);
    EXPECT_GT(Where().x, 9);  // from its new place, not snapped back
    ASSERT_TRUE(RunUntilArrived(10));
    EXPECT_NEAR(Where().x, 6, 0.02f);
    EXPECT_NEAR(Where().z, 0, 0.02f);

    EXPECT_TRUE(agent->Warp({-10, 1.5f, -10}));  // onto the ground below
    EXPECT_NEAR(Where().y, 0, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({100, 0, 100}));  // far off the mesh
    EXPECT_TRUE(Log::Contains("no way for \"Walker\""));
}

TEST_F(Agents, APositionOnlyAgentLeavesItsObjectAlone) {
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination(kGoal));
    Run(1);
    EXPECT_EQ(Where(), Vector3(-6, 0, 0));
    EXPECT_GT(Vector3::Distance(agent->nextPosition(), {-6, 0, 0}), 1);
    EXPECT_GT(agent->velocity().magnitude(), 1);
}
