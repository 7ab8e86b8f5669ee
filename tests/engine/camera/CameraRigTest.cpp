// The camera rig: a follow camera reaching its place behind a moving target, the
// mix of two cameras by weights, and virtual cameras taking over by priority.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
struct CameraRig : ::testing::Test {
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    void SetUp() override {
        Runtime::Start({});
        auto& g = GameObject::Create("Main Camera");
        g.tag = "MainCamera";
        camera = &g.AddComponent<Camera>();
        brain = &g.AddComponent<CameraBrain>();
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Get().Step(1.0 / 60);
    }
    VirtualCamera& Virtual(const std::string& name, Transform* parent = nullptr, Vector3 at = {}) {
        auto& g = GameObject::Create(name, parent);
        g.transform().localPosition = at;
        return g.AddComponent<VirtualCamera>();
    }
    Vector3 CameraAt() const { return camera->transform().position(); }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(CameraRig, AFollowCameraSettlesBehindItsTargetAndLooksAtTheAimPoint) {
    auto& animal = GameObject::Create("Lion");
    animal.transform().localPosition = {3, 0, 5};
    animal.transform().SetLocalEulerAngles({0, 90, 0});  // facing +x
    auto& vcam = Virtual("Follow Camera");
    vcam.SetFollow(&animal.transform());
    vcam.SetLookAt(&animal.transform());
    vcam.followOffset = {0, 1.3f, -4};
    vcam.trackedObjectOffset = {0, 0.8f, 0};
    Frames(1);
    // Switched on in its place: 4 behind the lion's heading, 1.3 up.
    ExpectNear(CameraAt(), {-1, 1.3f, 5});
    ExpectNear(camera->transform().forward(), (Vector3{4, -0.5f, 0}).normalized());

    // The lion runs on; the camera trails, then settles again at target + offset.
    animal.transform().localPosition = {13, 0, 5};
    Frames(1);
    float firstStep = CameraAt().x - -1;
    EXPECT_GT(firstStep, 0.f);
    EXPECT_LT(firstStep, 10.f);  // smoothed, not a jump
    Frames(120);
    ExpectNear(CameraAt(), {9, 1.3f, 5}, 1e-2f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &vcam);

    // Offsets are read and written while it runs (the monster's growth moves them).
    vcam.followOffset = {0, 3, -8};
    vcam.damping = {0, 0, 0};
    Frames(1);
    ExpectNear(CameraAt(), {5, 3, 5});
}

TEST_F(CameraRig, AMixStandsBetweenItsTwoCamerasByTheirWeights) {
    auto& rig = GameObject::Create("Swing Rig");
    auto& mix = rig.AddComponent<MixingCamera>();
    auto& a = Virtual("Park Camera", &rig.transform(), {0, 0, 0});
    auto& b = Virtual("Swing Camera", &rig.transform(), {10, 0, 0});
    a.fieldOfView = 40;
    b.fieldOfView = 60;
    const struct { float w0, w1, x, fov; } cases[] = {
        {20, 0, 0, 40}, {0, 20, 10, 60}, {15, 5, 2.5f, 45}, {1, 1, 5, 50},
        {-5, 20, 10, 60},  // below 0 counts as 0
        {24, -4, 0, 40},   // the falling weight of a blend that overshot
        {0, 0, 0, 40},     // both 0: the first camera
        {-1, -1, 0, 40},
    };
    for (auto c : cases) {
        mix.weight0 = c.w0;
        mix.SetWeight(1, c.w1);
        Frames(1);
        EXPECT_NEAR(CameraAt().x, c.x, 1e-3f) << c.w0 << " " << c.w1;
        EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-3f) << c.w0 << " " << c.w1;
    }
    EXPECT_EQ(brain->ActiveVirtualCamera(), &mix);  // the cameras inside the mix are not chosen alone
}

TEST_F(CameraRig, ACameraSwitchedOnTakesOverAndHandsBackWhenSwitchedOff) {
    auto& park = Virtual("Park Camera", nullptr, {0, 5, -10});
    auto& ride = Virtual("Ride Camera", nullptr, {50, 8, 0});
    ride.gameObject().SetActive(false);
    Frames(1);
    ExpectNear(CameraAt(), {0, 5, -10});

    ride.gameObject().SetActive(true);  // the same priority: the one switched on last leads
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &ride);
    ExpectNear(CameraAt(), {50, 8, 0});

    ride.gameObject().SetActive(false);
    Frames(1);
    ExpectNear(CameraAt(), {0, 5, -10});

    // A higher priority leads whatever the order of switching on.
    park.Priority = 20;
    ride.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &park);

    // Destroyed, it hands over in the same frame; one made later takes part at once.
    Destroy(&park.gameObject());
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &ride);
    auto& late = Virtual("Late Camera", nullptr, {-7, 3, 0});
    late.Priority = 30;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &late);
    ExpectNear(CameraAt(), {-7, 3, 0});
}

TEST_F(CameraRig, WithTheMainCameraOffARideCameraIsTheOneThatDraws) {
    auto& rideObject = GameObject::Create("PlayCamera");
    rideObject.transform().localPosition = {7, 7, 7};
    auto& rideCamera = rideObject.AddComponent<Camera>();
    rideObject.SetActive(false);
    EXPECT_EQ(Camera::main(), camera);

    rideObject.SetActive(true);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &rideCamera);
    camera->gameObject().SetActive(true);
    rideObject.SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraRig, ADestroyedTargetLeavesTheCameraWhereItStood) {
    auto& target = GameObject::Create("Car");
    auto& vcam = Virtual("Chase Camera");
    vcam.SetFollow(&target.transform());
    vcam.followOffset = {0, 2, -5};
    Frames(1);
    Destroy(&target);
    Frames(2);
    EXPECT_EQ(vcam.Follow(), nullptr);
    ExpectNear(CameraAt(), {0, 2, -5});
}
