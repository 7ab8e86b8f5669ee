// Object templates by path: where instances stand, when they wake, unknown paths,
// pools built from templates, and destroying after a delay.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Notes where its object stood when it woke.
class Wheel : public Component {
    ENGINE_TYPE(Wheel)
public:
    float spin = 0;  // content
    Vector3 wokeAt;
    // Neither the default 0 nor the builder's 3, so a wheel that never woke can't pass for one
    // that did.
    float spinAtWake = -1;
    // Copies the values at the moment of waking, as reading them later would not show whether
    // placing and content came first.
    void Awake() override {
        wokeAt = transform().position();
        spinAtWake = spin;
    }
};

// Registers one car template with a wheel as its child. The builder sets a position, turn and
// scale that differ from the defaults, so the tests can tell which of them each way of
// instantiating replaces and which it keeps.
struct TemplateCase : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        Templates::Register("Prefabs/Car", [] () -> GameObject& {
            auto& car = GameObject::Create("Car");
            car.transform().localPosition = {5, 5, 5};  // the builder's own placing is overridden
            car.transform().localScale = {2, 2, 2};
            car.transform().SetLocalEulerAngles({0, 45, 0});
            auto& wheel = GameObject::Create("Wheel", &car.transform());
            wheel.transform().localPosition = {1, 0, 0};
            // The content is set after AddComponent returns, so the wheel sees 3 on waking only if
            // Awake waits until the builder is done.
            wheel.AddComponent<Wheel>().spin = 3;
            return car;
        });
    }
    void TearDown() override {
        Templates::Clear();
        Runtime::Shutdown();
    }
    // Each step is 0.1 s, so n frames pass n * 0.1 s of game time while the time scale is 1.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Get().Step(0.1);
    }
};
}  // namespace

TEST_F(TemplateCase, AnInstanceUnderAParentStandsAtItsOriginUnturnedAtScaleOne) {
    auto& garage = GameObject::Create("Garage");
    garage.transform().localPosition = {10, 0, 0};
    garage.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject* car = Templates::Instantiate("Prefabs/Car", &garage.transform());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().parent(), &garage.transform());
    EXPECT_EQ(car->transform().localPosition, Vector3::zero());
    // Under a parent the built scale of 2 is reset as well, unlike in the form that takes a place
    // and a turn.
    EXPECT_EQ(car->transform().localScale, Vector3::one());
    EXPECT_EQ(car->transform().localRotation, Quaternion::identity());
    // Its parts woke in that place, with the content the builder set.
    auto* wheel = car->GetComponentInChildren<Wheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(wheel->spinAtWake, 3);
    // The garage stands at x = 10 and its quarter turn carries the wheel's offset (1, 0, 0) to (0,
    // 0, -1), which gives x = 10 and z = -1. Had the wheel woken before the scale was reset, z
    // would be -2.
    EXPECT_NEAR(wheel->wokeAt.x, 10, 1e-4f);
    EXPECT_NEAR(wheel->wokeAt.z, -1, 1e-4f);  // the garage's turn carries the wheel's offset round
    // Each instance is its own tree.
    GameObject* second = Templates::Instantiate("Prefabs/Car");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, car);
    EXPECT_EQ(second->transform().parent(), nullptr);
}

TEST_F(TemplateCase, AnInstanceAtAPlaceAndTurnKeepsItsBuiltScale) {
    GameObject* car = Templates::Instantiate("Prefabs/Car", {1, 2, 3}, Quaternion::Euler(0, 180, 0));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(car->transform().eulerAngles().y, 180, 1e-3f);
    // The given place and turn replace the builder's (5, 5, 5) and 45 degrees, while its scale
    // stays.
    EXPECT_EQ(car->transform().localScale, (Vector3{2, 2, 2}));
}

TEST_F(TemplateCase, AnUnknownTemplateIsAWarningAndNothing) {
    size_t before = AllObjects().size();
    EXPECT_EQ(Templates::Instantiate("Prefabs/Boat"), nullptr);
    // The empty braces pick the overload with a place and a turn, so both forms are checked and
    // the warning is counted twice.
    EXPECT_EQ(Templates::Instantiate("Prefabs/Boat", {}, {}), nullptr);
    EXPECT_EQ(Log::Count("no template at \"Prefabs/Boat\""), 2);
    // A failed call must not leave a half-made object behind.
    EXPECT_EQ(AllObjects().size(), before);
    EXPECT_FALSE(Templates::Has("Prefabs/Boat"));
    EXPECT_TRUE(Templates::Has("Prefabs/Car"));
}

TEST_F(TemplateCase, APoolMakesItsInstancesFromATemplate) {
    auto& pool = GameObject::Create("EffectPool").AddComponent<SpawnPool>();
    pool.AddTemplatePath("Car", "Prefabs/Car");
    pool.AddTemplatePath("Boat", "Prefabs/Boat");
    // The warning comes when the path is added, before anything is spawned, so a wrong path shows
    // up early. Spawning that name later just gives null.
    EXPECT_TRUE(Log::Contains("no template at \"Prefabs/Boat\""));
    GameObject* car = pool.Spawn("Car", {0, 0, 7});
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), (Vector3{0, 0, 7}));
    EXPECT_NE(car->GetComponentInChildren<Wheel>(), nullptr);
    EXPECT_EQ(pool.Spawn("Boat"), nullptr);
}

TEST_F(TemplateCase, ADelayedDestroyWaitsItsGameTime) {
    GameObject* car = Templates::Instantiate("Prefabs/Car");
    // A weak reference turns false when the car is destroyed, where the plain pointer would be
    // left dangling.
    Weak<GameObject> watch(car);
    Destroy(car, 0.35f);
    // 0.3 s have passed, just short of 0.35.
    Frames(3);
    EXPECT_TRUE(watch);
    Time::SetTimeScale(0);  // paused: the time does not pass
    Frames(10);
    EXPECT_TRUE(watch);
    Time::SetTimeScale(1);
    // The paused frames added nothing, so this step brings the total to 0.4 s, past the delay, and
    // the car goes in this very frame.
    Frames(1);
    EXPECT_FALSE(watch);
    EXPECT_EQ(GameObject::Find("Car"), nullptr);
}
