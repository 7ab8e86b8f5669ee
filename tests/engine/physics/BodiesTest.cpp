// Bodies, joints, contacts and triggers as the games notice them: bounces,
// resting, entries and exits, the fixed step, queries with layer masks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
// Writes down every contact and trigger call its object hears.
class Recorder : public Component, public CollisionListener {
    ENGINE_TYPE(Recorder)
public:
    std::vector<std::string> log;
    Collision lastEnter;
    void OnCollisionEnter(const Collision& c) override { Note("enter " + c.gameObject().name); lastEnter = c; }
    void OnCollisionStay(const Collision& c) override { Note("stay " + c.gameObject().name); }
    void OnCollisionExit(const Collision& c) override { Note("exit " + c.gameObject().name); }
    void OnTriggerEnter(Collider& c) override { Note("trigger-enter " + c.gameObject().name); }
    void OnTriggerStay(Collider& c) override { Note("trigger-stay " + c.gameObject().name); }
    void OnTriggerExit(Collider& c) override { Note("trigger-exit " + c.gameObject().name); }
    // The log with runs of the same line folded into one.
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
    int count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

private:
    void Note(std::string s) { log.push_back(std::move(s)); }
};

class StepCounter : public Component {
    ENGINE_TYPE(StepCounter)
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class Bodies : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }

    template <class C>
    C& Make(const char* name, Vector3 at, Vector3 scale = {1, 1, 1}) {
        auto& g = GameObject::Create(name);
        g.transform().localPosition = at;
        g.transform().localScale = scale;
        return g.AddComponent<C>();
    }
    static void Run(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Runtime::Get().Step(1.0 / 60);
    }
};
}  // namespace

TEST_F(Bodies, AFastBallBouncesOffAThinBlockAtTheSameSpeed) {
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1;
    bouncy->dynamicFriction = bouncy->staticFriction = 0;
    bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
    bouncy->frictionCombine = PhysicMaterialCombine::Minimum;

    auto& block = Make<BoxCollider>("Block", {0, 0, 5}, {4, 4, 0.1f});  // a tenth of a unit thick
    auto& blockLog = block.gameObject().AddComponent<Recorder>();
    auto& ball = Make<SphereCollider>("Ball", {0.3f, 0, 0});
    ball.radius = 0.1f;
    ball.sharedMaterial = bouncy;
    auto& body = ball.gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.collisionDetectionMode = CollisionDetectionMode::Continuous;
    body.SetVelocity({0, 0, 30});  // 0.6 units per step: far more than the block is thick

    Run(0.5);
    EXPECT_LT(ball.transform().position().z, 5);  // never went through
    EXPECT_NEAR(body.velocity().z, -30, 0.3f);
    EXPECT_NEAR(body.velocity().x, 0, 0.1f);
    EXPECT_NEAR(body.velocity().magnitude(), 30, 0.3f);
    EXPECT_EQ(blockLog.count("enter Ball"), 1);
    EXPECT_NEAR(blockLog.lastEnter.relativeVelocity.z, 30, 0.5f);  // the ball's approach as the block sees it
    ASSERT_FALSE(blockLog.lastEnter.contacts.empty());
    EXPECT_NEAR(blockLog.lastEnter.contacts[0].normal.z, 1, 1e-3f);  // from the ball towards the block
}

TEST_F(Bodies, AMaterialKeptAsAResourceIsTheOneTheColliderBouncesWith) {
    auto stored = std::make_shared<PhysicMaterial>();
    stored->bounciness = 1;
    stored->dynamicFriction = stored->staticFriction = 0;
    stored->bounceCombine = PhysicMaterialCombine::Maximum;
    Resources::Add("PhysicMaterials/Bouncy", stored);
    auto loaded = Resources::Load<PhysicMaterial>("PhysicMaterials/Bouncy");
    ASSERT_EQ(loaded, stored);

    Make<BoxCollider>("Wall", {0, 0, 3}, {4, 4, 0.5f});
    auto& ball = Make<SphereCollider>("Ball", {});
    ball.sharedMaterial = loaded;
    auto& body = ball.gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({0, 0, 10});
    Run(0.6);
    EXPECT_NEAR(body.velocity().z, -10, 0.2f);
    Resources::Clear();
}

TEST_F(Bodies, ABodyAtRestOnTheGroundStaysGroundedForTenSeconds) {
    Make<BoxCollider>("Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& crate = Make<BoxCollider>("Crate", {0, 0.5f, 0});
    auto& log = crate.gameObject().AddComponent<Recorder>();
    auto& body = crate.gameObject().AddComponent<Rigidbody>();
    body.mass = 5;
    Run(10);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.transform().position().x, 0, 0.01f);
    EXPECT_LT(body.velocity().magnitude(), 0.05f);
    EXPECT_EQ(log.folded(), (std::vector<std::string>{"enter Ground", "stay Ground"}));  // never lifted off
}

TEST_F(Bodies, ABodyInsideATriggerEntersStaysAndLeavesNoExitWhenItGoes) {
    struct Case {
        const char* name;
        void (*end)(GameObject&);
    } cases[] = {
        {"destroyed", [](GameObject& g) { Destroy(&g); }},
        {"switched off", [](GameObject& g) { g.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Start({});
        auto& zone = Make<BoxCollider>("Zone", {0, 0, 0}, {4, 4, 4});
        zone.isTrigger = true;
        auto& zoneLog = zone.gameObject().AddComponent<Recorder>();
        auto& crate = Make<SphereCollider>("Crate", {0, 0, 0});
        auto& crateLog = crate.gameObject().AddComponent<Recorder>();
        crate.gameObject().AddComponent<Rigidbody>().useGravity = false;
        Run(1);
        EXPECT_EQ(crateLog.folded(), (std::vector<std::string>{"trigger-enter Zone", "trigger-stay Zone"}));
        c.end(crate.gameObject());
        Run(1);  // (a destroyed crate's own log is gone with it)
        EXPECT_EQ(zoneLog.folded(), (std::vector<std::string>{"trigger-enter Crate", "trigger-stay Crate"}));
        EXPECT_GE(zoneLog.count("trigger-stay Crate"), 40);
    }
}

TEST_F(Bodies, ContentMovedByItsTransformRaisesEnterAndExitOnABodylessTrigger) {
    auto& zone = Make<BoxCollider>("Zone", {0, 0, 0}, {2, 2, 2});
    zone.isTrigger = true;
    auto& zoneLog = zone.gameObject().AddComponent<Recorder>();
    auto& still = Make<SphereCollider>("Still", {10, 0, 0});  // never moves: no body, no entry
    (void)still;
    auto& mover = Make<SphereCollider>("Mover", {-5, 0, 0});
    auto& moverLog = mover.gameObject().AddComponent<Recorder>();
    for (int i = 0; i < 100; ++i) {  // across the zone at 6 units per second
        mover.transform().localPosition.x += 0.1f;
        Runtime::Get().Step(1.0 / 60);
    }
    EXPECT_EQ(zoneLog.folded(), (std::vector<std::string>{"trigger-enter Mover", "trigger-stay Mover", "trigger-exit Mover"}));
    EXPECT_EQ(moverLog.folded(), (std::vector<std::string>{"trigger-enter Zone", "trigger-stay Zone", "trigger-exit Zone"}));
}

TEST_F(Bodies, CollidersComingAndGoingLeaveTheOtherContactsAsTheyWere) {
    Make<BoxCollider>("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ball = Make<SphereCollider>("Ball", {0, 0.5f, 0});
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    auto& body = ball.gameObject().AddComponent<Rigidbody>();
    Run(1);  // at rest on the ground (a sleeping body notices no new trigger: it is woken for each)
    const int objects = PhysicsWorld::Get().objectCount();
    Recorder* boxLog = nullptr;
    for (int round = 0; round < 8; ++round) {
        // A coin over the ball, switched off and on again, then taken.
        auto& coin = Make<BoxCollider>("Coin", {0, 0.5f, 0});
        coin.isTrigger = true;
        // A spark switched off before any step: it never meets the ball.
        auto& spark = Make<SphereCollider>("Spark", {0, 0.5f, 0});
        spark.isTrigger = true;
        spark.gameObject().SetActive(false);
        Destroy(&spark.gameObject());
        body.WakeUp();
        Run(0.1);
        coin.gameObject().SetActive(false);
        Run(0.05);
        coin.gameObject().SetActive(true);
        body.WakeUp();
        Run(0.05);
        Destroy(&coin.gameObject());
        if (round == 4) {  // a body arriving among the coins' comings and goings
            auto& box = Make<BoxCollider>("Box", {4, 2, 0});
            boxLog = &box.gameObject().AddComponent<Recorder>();
            box.gameObject().AddComponent<Rigidbody>();
        }
        Run(0.05);
    }
    Run(1);
    EXPECT_EQ(PhysicsWorld::Get().objectCount(), objects + 1);
    EXPECT_EQ(ballLog.count("trigger-enter Coin"), 16);
    EXPECT_EQ(ballLog.count("trigger-exit Coin"), 0);
    EXPECT_EQ(ballLog.count("trigger-enter Spark"), 0);
    EXPECT_EQ(ballLog.count("enter Ground"), 1);
    EXPECT_EQ(ballLog.count("exit Ground"), 0);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    ASSERT_NE(boxLog, nullptr);
    EXPECT_EQ(boxLog->count("enter Ground"), 1);
    EXPECT_NEAR(boxLog->gameObject().transform().position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, FixedStepsCatchUpInALongFrameAndStopAtTimeScaleZero) {
    auto& counter = Make<StepCounter>("Counter", {});
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Runtime::Get().Step(0.1);  // five steps owed
    EXPECT_EQ(counter.steps, 5);
    counter.steps = 0;
    Runtime::Get().Step(2.0);  // a stall: a few steps, not a hundred
    EXPECT_GT(counter.steps, 1);
    EXPECT_LE(counter.steps, 10);
    counter.steps = 0;
    Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(counter.steps, 0);
    Time::SetTimeScale(1);
    Run(1);
    EXPECT_NEAR(counter.steps, 50, 1);
}

TEST_F(Bodies, AJointHoldsAndReleasesAtRunTime) {
    auto& handle = Make<SphereCollider>("Handle", {0, 5, 0});
    handle.isTrigger = true;
    auto& handleBody = handle.gameObject().AddComponent<Rigidbody>();
    handleBody.isKinematic = true;
    auto& joint = handle.gameObject().AddComponent<ConfigurableJoint>();
    auto& limb = Make<SphereCollider>("Limb", {0, 4, 0});
    auto& limbBody = limb.gameObject().AddComponent<Rigidbody>();
    Run(0.1);
    joint.Connect(&limbBody);  // held where it is now: one unit below the handle
    EXPECT_EQ(joint.connectedBody(), &limbBody);
    Run(2);
    EXPECT_NEAR(limb.transform().position().y, 4, 0.1f);
    handle.transform().localPosition = {3, 5, 0};  // the handle drags the limb along
    Run(1);
    EXPECT_NEAR(Vector3::Distance(limb.transform().position(), handle.transform().position()), 1, 0.1f);
    joint.Disconnect();
    Run(2);
    EXPECT_LT(limb.transform().position().y, -5);  // falls freely
}

TEST_F(Bodies, ABodyLetGoByItsTransformStartsAtRest) {
    // Carried and turned by its transform (a seat that swings), then let go: it neither keeps
    // turning nor flies off with the carrying motion, and a velocity written on letting go counts.
    for (bool written : {false, true}) {
        SCOPED_TRACE(written);
        auto& c = Make<SphereCollider>("Rider", {0, 3, 0});
        auto& body = c.gameObject().AddComponent<Rigidbody>();
        body.useGravity = false;
        body.constraints = RigidbodyConstraints::FreezeRotation;
        body.isKinematic = true;
        for (int i = 0; i < 20; ++i) {
            c.transform().SetRotation(Quaternion::Euler(float(i) * 3, 0, 0));
            c.transform().SetPosition({0, 3, float(i) * 0.2f});
            Runtime::Get().Step(1.0 / 60);
        }
        body.isKinematic = false;
        c.transform().SetRotation(Quaternion::identity());
        if (written) body.SetVelocity({1, 0, 0});
        const Vector3 at = c.transform().position();
        Run(0.5);
        EXPECT_NEAR(Quaternion::Angle(c.transform().rotation(), Quaternion::identity()), 0, 0.01f);
        EXPECT_NEAR(c.transform().position().z, at.z, 1e-3f);
        EXPECT_NEAR(c.transform().position().x, written ? 0.5f : 0.f, 0.02f);
        Destroy(&c.gameObject());
        Run(0.1);
    }
}

TEST_F(Bodies, ForcesAndImpulsesFollowMassAndMode) {
    auto& a = Make<SphereCollider>("A", {0, 0, 0});
    auto& ba = a.gameObject().AddComponent<Rigidbody>();
    ba.useGravity = false;
    ba.mass = 2;
    ba.AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 units/s at once
    EXPECT_FLOAT_EQ(ba.velocity().x, 2);
    ba.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(ba.velocity().x, 3);
    Runtime::Get().Step(0.02);
    ba.AddForce({100, 0, 0});  // 50 units/s² for one step of 0.02 s: +1
    Runtime::Get().Step(0.02);
    EXPECT_NEAR(ba.velocity().x, 4, 1e-3f);

    ba.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    ba.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Runtime::Get().Step(0.02);
    EXPECT_NEAR(ba.angularVelocity().x, 0, 1e-4f);
    EXPECT_NEAR(ba.angularVelocity().y, 5, 0.05f);
    EXPECT_NEAR(ba.angularVelocity().z, 0, 1e-4f);

    auto& box = Make<BoxCollider>("Box", {10, 0, 0}, {2, 1, 3});
    auto& bb = box.gameObject().AddComponent<Rigidbody>();
    bb.SetDensity(2);
    EXPECT_FLOAT_EQ(bb.mass, 12);
}

TEST_F(Bodies, QueriesSeeTheLayersOfTheirMask) {
    EXPECT_EQ(LayerMask::NameToLayer("PlayerAni"), 8);  // from start-up, before any scene defines it
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    const char* hidden[] = {"Ignore Raycast", "Water", "PlayerAni"};
    float z = 1;
    for (const char* layer : hidden) {
        auto& c = Make<BoxCollider>(layer, {0, 0, z++});
        c.gameObject().layer = LayerMask::NameToLayer(layer);
    }
    Make<BoxCollider>("Wall", {0, 0, 6});
    int mask = ~((1 << 2) | (1 << 4) | (1 << 8));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, -5}, {0, 0, 10}, hit, mask));
    EXPECT_EQ(hit.name(), "Wall");
    EXPECT_NEAR(hit.distance, 10.5f, 1e-4f);
    EXPECT_FALSE(Physics::Linecast({0, 0, -5}, {0, 0, 5}, hit, mask));  // ends short of the wall
    ASSERT_TRUE(Physics::Linecast({0, 0, -5}, {0, 0, 10}, hit, Physics::AllLayers));
    EXPECT_EQ(hit.name(), "Ignore Raycast");

    // A ball swept down the same line touches the wall half its radius sooner.
    ASSERT_TRUE(Physics::SphereCast(Ray{{0, 0, -5}, {0, 0, 1}}, 0.5f, hit, 100, mask));
    EXPECT_EQ(hit.name(), "Wall");
    EXPECT_NEAR(hit.distance, 10, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // Beside the wall's edge it passes; a wider ball grazes the corner.
    EXPECT_FALSE(Physics::SphereCast(Ray{{1.2f, 0, -5}, {0, 0, 1}}, 0.5f, hit, 100, mask));
    EXPECT_TRUE(Physics::SphereCast(Ray{{1.2f, 0, -5}, {0, 0, 1}}, 0.8f, hit, 100, mask));

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> n;
        for (Collider* c : cs) n.push_back(c->gameObject().name);
        return n;
    };
    // Between the last hidden box (to 3.5) and the wall (from 5.5).
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.5f}, 1.05f, mask)), (std::vector<std::string>{"Wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.5f}, 1.05f)), (std::vector<std::string>{"PlayerAni", "Wall"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 4.5f}, 0.9f).empty());
}

TEST_F(Bodies, APointFindsTheFlatColliderUnderIt) {
    auto& cell = Make<BoxCollider2D>("Cell", {2, 1, 0});
    cell.size2D = {1, 1};
    cell.Flatten();
    auto& coin = Make<CircleCollider2D>("Coin", {-2, 0, 3});
    coin.radius = 0.5f;
    Make<BoxCollider>("Solid", {0, 0, 0});  // not flat: a point query does not see it
    struct { Vector2 at; const char* expected; } cases[] = {
        {{2.4f, 1.4f}, "Cell"}, {{2.6f, 1}, ""}, {{-2, 0.45f}, "Coin"}, {{-2.4f, 0.4f}, ""}, {{0, 0}, ""},
    };
    for (auto& c : cases) {
        Collider* found = Physics::OverlapPoint(c.at);
        EXPECT_EQ(found ? found->gameObject().name : std::string(), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(Bodies, IgnoredLayerPairsPassThroughEachOtherAndOnlyThose) {
    int ghosts = LayerMask::Define("Ghosts"), floors = LayerMask::Define("Floors");
    struct Case {
        bool ignore;
        int ballLayer;
        bool landsOnTheFloor;
    } cases[] = {{false, ghosts, true}, {true, ghosts, false}, {true, 0, true}};
    for (const Case& c : cases) {
        Runtime::Start({});
        auto& floor = Make<BoxCollider>("Floor", {0, -0.5f, 0});
        floor.size = {10, 1, 10};
        floor.gameObject().layer = floors;
        auto& ball = Make<SphereCollider>("Ball", {0, 2, 0});
        ball.gameObject().layer = c.ballLayer;
        ball.gameObject().AddComponent<Rigidbody>();
        Physics::IgnoreLayerCollision(ghosts, floors, c.ignore);
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(floors, ghosts), c.ignore);
        Run(2);
        EXPECT_EQ(ball.transform().position().y > 0, c.landsOnTheFloor) << c.ignore << " " << c.ballLayer;
    }
    Runtime::Start({});
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ghosts, floors));  // a fresh run: every pair touches
}

// A prop standing still on the ground falls asleep and keeps its contact, wherever it stands and
// whether its collider is on the body's own object or on a part of it under the body. Where the
// body is does not make its parts measured again, but a part moved within the body, or the body
// moved, by game code is still seen: it wakes and falls back onto the ground.
TEST_F(Bodies, AStillPropSleepsWhereverItStandsAndWakesWhenItsPartOrItIsMoved) {
    struct Case {
        const char* name;
        Vector3 at;       // where the prop stands
        float turn;       // about the vertical, degrees
        bool onAPart;     // its collider on a child object, off the body's centre
        bool movePart;    // then: the part raised within the body
        bool moveBody;    // or: the body raised
    };
    const Case cases[] = {
        {"at the middle", {0, 0, 0}, 0, false, false, false},
        {"far off, turned", {183.7f, 0, -241.3f}, 37, false, false, false},
        {"a part, far off, turned", {183.7f, 0, -241.3f}, 37, true, false, false},
        {"a part, far off", {-63, 0, 131}, 0, true, false, false},
        {"a part raised", {183.7f, 0, -241.3f}, 37, true, true, false},
        {"the body raised", {183.7f, 0, -241.3f}, 37, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ground = Make<BoxCollider>("Ground", {c.at.x, -0.5f, c.at.z}, {40, 1, 40});
        auto& holder = GameObject::Create("Props");
        holder.transform().localPosition = {c.at.x, 0, c.at.z};
        auto& prop = GameObject::Create("Prop", &holder.transform());
        prop.transform().localRotation = Quaternion::Euler(0, c.turn, 0);
        GameObject& shaped = c.onAPart ? GameObject::Create("Part", &prop.transform()) : prop;
        if (c.onAPart) shaped.transform().localPosition = {0.1f, 1.6f, -0.1f};  // over its footprint
        auto& box = shaped.AddComponent<BoxCollider>();
        box.center = {0, c.onAPart ? -1.1f : 0.5f, 0};
        auto& log = prop.AddComponent<Recorder>();
        auto& body = prop.AddComponent<Rigidbody>();
        Run(4);
        EXPECT_TRUE(body.IsSleeping());
        EXPECT_EQ(log.folded(), (std::vector<std::string>{"enter Ground", "stay Ground"}));  // never lifted off
        const float y = prop.transform().position().y;  // the box's bottom, on the ground
        EXPECT_NEAR(y, 0, 0.02f);
        if (c.movePart || c.moveBody) {
            Transform& raised = c.movePart ? shaped.transform() : prop.transform();
            raised.localPosition = raised.localPosition + Vector3{0, 1, 0};
            Run(0.05);
            EXPECT_FALSE(body.IsSleeping());
            Run(1.5);
            EXPECT_NEAR(prop.transform().position().y, c.movePart ? y - 1 : y, 0.02f);  // fell back onto the ground
        }
        Destroy(&holder);
        Destroy(&ground.gameObject());
        Run(0.1);
    }
}
