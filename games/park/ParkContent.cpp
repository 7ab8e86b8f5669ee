/*
 * Builds the park from primitives and wires its behaviour together: grounds, coins, two fixed
 * rides, the car and the animals. Part makes what is seen and Box makes what is solid or triggers,
 * so moving or resizing an object often means changing both. PaidRide sets up a ThemeEnterControl
 * with its zone, sounds, camera and exit panel and returns it for adjustments; the caller supplies
 * the animation, made by Turning. Components are joined by pointers set here, and names matter
 * where they are looked up, as with coin keys and animation paths.
 */
#include "games/park/ParkContent.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "games/common/NavigateToTarget.h"
#include "games/park/AddCoins.h"
#include "games/park/AnimalsAI.h"
#include "games/park/ButtonPress.h"
#include "games/park/CarMove.h"
#include "games/park/RandomBehavior.h"
#include "games/park/RotatingScript.h"
#include "games/park/ThemeEnterControl.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;

namespace Park::Content {

namespace {
constexpr Color kGrass = Color::Hex(0x8BD346);
constexpr Color kPath = Color::Hex(0xF3D9A4);
constexpr Color kRail = Color::Hex(0xFFFFFF);
constexpr Color kTrunk = Color::Hex(0x9B6B43);
constexpr Color kLeaves = Color::Hex(0x2FA84F);
constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kRide[] = {Color::Hex(0xFF595E), Color::Hex(0xFFCA3A), Color::Hex(0x1982C4), Color::Hex(0x6A4C93),
                           Color::Hex(0xFF924C), Color::Hex(0x8AC926)};

void Tree(Vector3 at, float size) {
    GameObject& tree = GameObject::Create("Tree");
    tree.transform().localPosition = at;
    Box(tree, {0.5f * size, 2.4f * size, 0.5f * size}, {0, 1.2f * size, 0});
    Part("Trunk", PrimitiveType::Cylinder, &tree.transform(), {0, 0.6f * size, 0}, {0.35f * size, 0.6f * size, 0.35f * size},
         kTrunk);
    Part("Crown", PrimitiveType::Sphere, &tree.transform(), {0, 1.8f * size, 0}, Vector3::one() * 1.6f * size, kLeaves);
}

// A low white railing from `a` to `b` with posts every two units.
void Railing(Vector3 a, Vector3 b) {
    GameObject& rail = GameObject::Create("Railing");
    // The ends must differ, as a zero vector gives no direction. The rotation turns local z along
    // the railing, which is why the length sits on z in the collider and the bar.
    const Vector3 d = b - a;
    const float length = d.magnitude();
    rail.transform().localPosition = (a + b) * 0.5f;
    rail.transform().localRotation = Quaternion::LookRotation(d.normalized());
    Box(rail, {0.15f, 0.6f, length}, {0, 0.3f, 0});
    Part("Bar", PrimitiveType::Box, &rail.transform(), {0, 0.5f, 0}, {0.1f, 0.08f, length}, kRail);
    // Posts start at the end of `a`, and the 0.01 keeps rounding from dropping the last one. A
    // length of 5 gives posts at -2.5, -0.5 and 1.5, so only a length that is a multiple of 2 ends
    // on a post.
    for (float z = -length / 2; z <= length / 2 + 0.01f; z += 2)
        Part("Post", PrimitiveType::Box, &rail.transform(), {0, 0.27f, z}, {0.12f, 0.55f, 0.12f}, kRail);
}

// A seat that turns with its wheel but stays upright.
void Cabins(Transform& wheel, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        // Spreads the cabins evenly: with count 8 and radius 4.5, i = 1 is at 45 degrees, about
        // (3.18, 3.18). The spoke is centred at half the radius and its long side is local y, so
        // it is turned by the angle plus 90 degrees to lie along the radius.
        const float a = 2 * 3.14159265f * float(i) / float(count);
        Part("Spoke", PrimitiveType::Box, &wheel, {std::cos(a) * radius / 2, std::sin(a) * radius / 2, 0},
             {0.1f, radius, 0.1f}, kRail)
            .transform()
            .localRotation = Quaternion::Euler(0, 0, a * 57.2958f + 90);
        Part("Cabin", PrimitiveType::Box, &wheel, {std::cos(a) * radius, std::sin(a) * radius, 0}, {0.9f, 0.8f, 0.9f},
             kRide[i % std::size(kRide)]);
    }
}

// A ride's animation: one clip `name` that turns `object` by `degrees` over `seconds`, played by the ride.
Animation& Turning(GameObject& object, const std::string& name, AnimatedProperty axis, float degrees, float seconds,
                   WrapMode wrap) {
    auto& animation = object.AddComponent<Animation>();
    // The curve runs from 0 to 1 and the clip's length in seconds is given to AddClip, so 360 over
    // 12 seconds is 30 degrees a second.
    AnimationClip turn;
    turn.Add("", axis, AnimationCurve::Linear(0, 0, 1, degrees));
    animation.AddClip(turn, name, seconds, wrap);
    animation.clip = name;
    animation.playAutomatically = false;
    return animation;
}

// One paid ride's zone, camera, tune and exit button.
ThemeEnterControl& PaidRide(const std::string& name, Vector3 zoneAt, Vector3 cameraAt, Vector3 lookAt,
                            Animation& animation, const std::string& tune) {
    GameObject& zone = GameObject::Create(name + "Zone");
    zone.transform().localPosition = zoneAt;
    Box(zone, {3, 2, 3}, {0, 1, 0}, true);
    Part("ZoneMark", PrimitiveType::Cylinder, &zone.transform(), {0, 0.02f, 0}, {2.6f, 0.02f, 2.6f},
         Color::Hex(0xFFF1A8));
    auto& ride = zone.AddComponent<ThemeEnterControl>();
    ride.AniSet = &animation;

    GameObject& sounds = GameObject::Create(name + "Sounds", &zone.transform());
    auto& source = sounds.AddComponent<AudioSource>();
    source.clip = Loader::LoadAudio(tune);
    source.loop = true;
    source.playOnAwake = true;
    // The looped source has playOnAwake set and its object is left inactive, so the tune waits
    // until the object is switched on.
    sounds.SetActive(false);
    ride.Sounds = &sounds;

    GameObject& eye = GameObject::Create(name + "Camera");
    eye.transform().localPosition = cameraAt;
    // Needs the position set above, because the direction is taken from there to lookAt.
    eye.transform().LookAt(lookAt);
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 55;
    camera.backgroundColor = Color::Hex(0x8FD8FF);
    eye.SetActive(false);
    ride.PlayCamera = &eye;

    auto& canvas = ui::CreateCanvas(name + "Panel", {1280, 720}, 5);
    auto& exit = MenuWidgets::AddButton(canvas.transform(), "Exit" + name, "Off", {1, 0}, {-130, 100}, {200, 120},
                                        MenuWidgets::Berry);
    exit.AddCall(&ride, "Exit");
    // ButtonPress moves the button by the animator's state, so the Animator needs the controller
    // that has the "Press" state; with another one the offset would stay at zero.
    auto& press = exit.gameObject().AddComponent<Animator>();
    press.controller = ButtonPress::Controller();
    exit.gameObject().AddComponent<ButtonPress>();
    ride.ButtonAni = &press;
    canvas.gameObject().SetActive(false);
    ride.ExitPanel = &canvas.gameObject();
    return ride;
}
}  // namespace

MeshRenderer& Part(const std::string& name, PrimitiveType shape, Transform* parent, Vector3 at, Vector3 size,
                   Color color) {
    return CreatePrimitive(name, shape, parent, at, size, color);
}

BoxCollider& Box(GameObject& g, Vector3 size, Vector3 center, bool trigger) {
    auto& box = g.AddComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    box.isTrigger = trigger;
    return box;
}


void BuildGrounds() {
    GameObject& ground = GameObject::Create("Ground");
    // Half its thickness down, so the top face lies at y = 0, the ground level that the heights
    // below start from.
    ground.transform().localPosition = {0, -0.5f, 0};
    Box(ground, {2 * kHalfSize, 1, 2 * kHalfSize});
    // Marks the ground for the mesh that the car and the animals walk on. The Box above is what
    // the downward ray of AnimalsAI needs to hit.
    ground.AddComponent<NavMeshWalkable>();
    Part("Grass", PrimitiveType::Box, &ground.transform(), {}, {2 * kHalfSize, 1, 2 * kHalfSize}, kGrass);
    // Paths: the main one up from the start, a cross path, a ring round the middle.
    Part("MainPath", PrimitiveType::Box, nullptr, {0, 0.005f, 10}, {3, 0.01f, 40}, kPath);
    // The paths reach from y = 0 to 0.01, just above the grass, so that they aren't hidden in its
    // top face.
    Part("CrossPath", PrimitiveType::Box, nullptr, {0, 0.005f, 8}, {34, 0.01f, 3}, kPath);
    Part("FarPath", PrimitiveType::Box, nullptr, {0, 0.005f, 22}, {34, 0.01f, 3}, kPath);
    // Railings round the park and beside the start.
    const float h = kHalfSize - 0.5f;
    Railing({-h, 0, -h}, {h, 0, -h});
    Railing({-h, 0, h}, {h, 0, h});
    Railing({-h, 0, -h}, {-h, 0, h});
    Railing({h, 0, -h}, {h, 0, h});
    Railing({-2.2f, 0, -4}, {-2.2f, 0, 1});
    Railing({2.2f, 0, -4}, {2.2f, 0, 1});
    // Trees along the edges and between the rides.
    for (float x : {-26.f, -20.f, 20.f, 26.f})
        for (float z : {-24.f, -12.f, 0.f, 14.f, 26.f}) Tree({x, 0, z}, 1 + 0.1f * float(int(x + z) % 3));
    for (Vector3 at : {Vector3{-5, 0, -3}, Vector3{5, 0, -3}, Vector3{-3, 0, 15}, Vector3{5, 0, 15}}) Tree(at, 0.8f);
}

void BuildCoins() {
    // Needs one entry per coin: an entry left out would be zero, and its coin would lie at the
    // origin.
    const Vector3 spots[kCoinCount] = {{0, 0, 3},   {0, 0, 5},   {0, 0, 12}, {0, 0, 16}, {-6, 0, 8}, {6, 0, 8},
                                       {-12, 0, 8}, {12, 0, 8}, {-8, 0, 22}, {8, 0, 22}, {0, 0, 26}, {-14, 0, 16}};
    for (int i = 0; i < kCoinCount; ++i) {
        // Pads to two digits, 01 to 09 and then 10. The object's name is part of the key under
        // which AddCoins stores the hour of pickup, so names must be unique, and a renamed coin
        // forgets that it was taken.
        const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        GameObject& g = GameObject::Create("Coin_" + number);
        g.transform().localPosition = spots[i];
        auto& trigger = g.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.6f;
        trigger.center = {0, 0.7f, 0};
        auto& coin = Part("Coin", PrimitiveType::Cylinder, &g.transform(), {0, 0.7f, 0}, {0.6f, 0.04f, 0.6f}, kGold);
        // Stands the disc on its rim. Its own z axis is vertical after this, and that is the axis
        // the spin is given.
        coin.transform().localRotation = Quaternion::Euler(90, 0, 0);
        auto& spin = coin.gameObject().AddComponent<RotatingScript>();
        spin.xRotation = 0;
        spin.yRotation = 0;
        spin.zRotation = 1;
        spin.SpeedRotation = 3;
        // A sibling of the coin, not its child, so it can still show when the coin is hidden at
        // pickup.
        GameObject& sparkle = GameObject::Create("CoinEffect", &g.transform());
        sparkle.transform().localPosition = {0, 0.7f, 0};
        auto& p = sparkle.AddComponent<ParticleSystem>();
        p.loop = false;
        p.duration = 0.4f;
        p.startColor = kGold;
        sparkle.SetActive(false);
        // Sits on the outer object, which stays active: SetShown switches off only the coin and
        // the trigger, so HideEffect can still be called later.
        auto& pick = g.AddComponent<AddCoins>();
        pick.Coin = &coin.gameObject();
        pick.CoinEffect = &sparkle;
        pick.Col = &trigger;
    }
}

void BuildPaidRides() {
    // The Ferris wheel: a tall ring of cabins on two legs, turning while ridden.
    GameObject& wheelBase = GameObject::Create("FerrisWheel");
    wheelBase.transform().localPosition = {9, 0, 11};
    // This quarter turn and the wheel's own add up to 180 degrees, so the wheel's disc lies in the
    // world's x-y plane, while the base's 1.2 by 2 collider is 2 wide along world x.
    wheelBase.transform().localRotation = Quaternion::Euler(0, 90, 0);
    Box(wheelBase, {1.2f, 9, 2}, {0, 4.5f, 0});
    for (float side : {-0.8f, 0.8f})
        Part("Leg", PrimitiveType::Box, &wheelBase.transform(), {0, 3.2f, side}, {0.3f, 6.4f, 0.3f}, kRail);
    // Separate from the legs, so that only the ring turns. At height 6 with radius 4.5, the lowest
    // cabin's centre passes 1.5 above the ground.
    GameObject& wheel = GameObject::Create("Wheel", &wheelBase.transform());
    wheel.transform().localPosition = {0, 6, 0};
    wheel.transform().localRotation = Quaternion::Euler(0, 90, 0);
    Part("Hub", PrimitiveType::Sphere, &wheel.transform(), {}, Vector3::one() * 0.8f, kRide[0]);
    Cabins(wheel.transform(), 4.5f, 8);
    Animation& turn = Turning(wheel, "Turn", AnimatedProperty::RotationZ, 360, 12, WrapMode::Loop);
    PaidRide("FerrisWheel", {4, 0, 11}, {-4, 5, 4}, {9, 6, 11}, turn, "ParkRideTune");

    // The carousel: a round roof on a pole over horses that turn, ending by itself.
    GameObject& carousel = GameObject::Create("Carousel");
    carousel.transform().localPosition = {-9, 0, 12};
    Box(carousel, {4.5f, 3.5f, 4.5f}, {0, 1.75f, 0});
    Part("Floor", PrimitiveType::Cylinder, &carousel.transform(), {0, 0.15f, 0}, {5, 0.15f, 5}, kRide[4]);
    Part("Pole", PrimitiveType::Cylinder, &carousel.transform(), {0, 1.8f, 0}, {0.3f, 1.8f, 0.3f}, kGold);
    Part("Roof", PrimitiveType::Cylinder, &carousel.transform(), {0, 3.6f, 0}, {5.4f, 0.2f, 5.4f}, kRide[0]);
    Part("RoofTop", PrimitiveType::Sphere, &carousel.transform(), {0, 3.9f, 0}, {2, 1, 2}, kRide[1]);
    GameObject& horses = GameObject::Create("Horses", &carousel.transform());
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * 3.14159265f * float(i) / 6;
        Part("Horse", PrimitiveType::Capsule, &horses.transform(), {std::cos(a) * 1.8f, 1.1f, std::sin(a) * 1.8f},
             {0.4f, 0.35f, 0.4f}, kRide[(i + 2) % std::size(kRide)]);
    }
    Animation& round = Turning(horses, "Round", AnimatedProperty::RotationY, 720, 10, WrapMode::Once);
    // The zone spans x from -6 to -3 and the carousel's box ends at -6.75, so the box doesn't
    // reach into the zone. IsAutoExit goes with a clip that ends, unlike the looping wheel.
    PaidRide("Carousel", {-4.5f, 0, 12}, {-3, 3.5f, 5}, {-9, 1.5f, 12}, round, "ParkCarouselTune").IsAutoExit = true;
}

void BuildCar() {
    GameObject& car = GameObject::Create("Car");
    car.transform().localPosition = {8, 0, 2};
    Box(car, {1.4f, 1, 2.2f}, {0, 0.5f, 0});
    auto& body = car.AddComponent<Rigidbody>();
    // Kinematic, because the position is set by the agent or by CarMove; forces must not act as a
    // third mover.
    body.isKinematic = true;
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    Part("Base", PrimitiveType::Box, &car.transform(), {0, 0.45f, 0}, {1.4f, 0.5f, 2.2f}, kRide[0]);
    MeshRenderer& cabin =
        Part("Cabin", PrimitiveType::Box, &car.transform(), {0, 0.9f, -0.2f}, {1.2f, 0.45f, 1.1f}, kRide[1]);
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.7f, 0.7f})
            Part("Wheel", PrimitiveType::Cylinder, &car.transform(), {x, 0.25f, z}, {0.5f, 0.1f, 0.5f}, Color::Hex(0x2B2D42))
                .transform()
                .localRotation = Quaternion::Euler(0, 0, 90);
    auto& agent = car.AddComponent<NavMeshAgent>();
    agent.speed = 2.5f;
    auto& walker = car.AddComponent<NavigateToTarget>();
    for (Vector3 at : {Vector3{12, 0, 2}, Vector3{12, 0, 20}, Vector3{-12, 0, 20}, Vector3{-12, 0, 2}, Vector3{8, 0, 2}}) {
        GameObject& t = GameObject::Create("CarTarget", &car.transform());
        // A world position, set after parenting: as a local one, the first target would land at
        // (20, 0, 4).
        t.transform().SetPosition(at);
        walker.targets.push_back(&t);
    }
    walker.pauseAtDestinationDuration = 2;

    // The ride's clip poses the cabin, not the car itself: a clip writes its part's whole rest
    // pose back every frame, which would hold a driven car on its spot.
    Animation& idle = Turning(cabin.gameObject(), "Still", AnimatedProperty::PositionY, 0, 1, WrapMode::Once);
    // The three points are left at zero, since the zone becomes a child of the car at its origin
    // and the camera gets its place and angle below.
    ThemeEnterControl& ride = PaidRide("Car", {}, {}, {}, idle, "ParkMusic");
    // The ride's zone rides along with the car; its camera sits behind it.
    ride.transform().SetParent(&car.transform(), false);
    ride.IsHideControl = false;
    if (GameObject* eye = ride.PlayCamera.get()) {
        eye->transform().SetParent(&car.transform(), false);
        eye->transform().localPosition = {0, 3, -6};
        eye->transform().localRotation = Quaternion::Euler(20, 0, 0);
    }
    auto& horn = car.AddComponent<AudioSource>();
    horn.clip = Loader::LoadAudio("ParkHorn");
    auto& drive = car.AddComponent<CarMove>();
    drive.EnterControl = &ride;
    drive.AudioBeep = &horn;
    drive.Navi = &walker;
    drive.Agent = &agent;
    drive.rig = &body;
}

void BuildAnimals() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    // These names are the ones AnimalsAI sets, so a name changed here has to change there as well.
    c.Float("InputMagnitude").Trigger("StartAttack").Trigger("Dead");
    AnimationClip bob;
    // The clips move the child named Look, not the animal itself, whose position belongs to the
    // agent.
    bob.Add("Look", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.5f, 0.12f}, {1, 0}}));
    AnimationClip fall;
    fall.Add("Look", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
    // Idle is a little group: it starts with a stand, a look round or a hop, picked afresh each time.
    c.Int("PrologueType");
    c.State("idle", "Idle", 2).Loop().Group("Idle");
    AnimationClip look;
    look.Add("Look", AnimatedProperty::RotationY, AnimationCurve({{0, 0}, {0.3f, 40}, {0.7f, -40}, {1, 0}}));
    AnimationClip hop;
    hop.Add("Look", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.25f, 0.35f}, {0.5f, 0}, {0.75f, 0.35f}, {1, 0}}));
    c.State("idleLook", "Idle", 1.6f).Motion(look).Group("Idle");
    c.State("idleHop", "Idle", 1).Motion(hop).Group("Idle");
    // Value 1 leads to the look and 2 to the hop; with any other value the animal keeps standing.
    c.Transition("idle", "idleLook").Equals("PrologueType", 1).Duration(0.1f);
    c.Transition("idle", "idleHop").Equals("PrologueType", 2).Duration(0.1f);
    // A second stand without the PrologueType transitions: going back to "idle" with the value
    // still 1 or 2 would start the same look or hop again.
    c.State("idleStand", "Idle", 2).Loop().Group("Idle");
    for (const char* variant : {"idleLook", "idleHop"}) c.Transition(variant, "idleStand").ExitTime(1).Duration(0.1f);
    for (const char* state : {"idleLook", "idleHop", "idleStand"})
        c.Transition(state, "walk").Greater("InputMagnitude", 0.05f).Duration(0.1f);
    auto pick = std::make_shared<RandomBehavior>();
    c.GroupBehaviour("Idle", pick);
    c.State("walk", "Move", 0.5f).Loop().Motion(bob);
    c.State("attack", "Attack", 0.8f).Motion(bob);
    // AnimalsAI looks for the tag "Dead", not the state's name, before it sets the trigger.
    c.State("dead", "Dead", 1).Motion(fall);
    // The border of 0.05 lies between 0 for standing and 0.1, the smallest value AnimalsAI sends
    // for moving.
    c.Transition("idle", "walk").Greater("InputMagnitude", 0.05f).Duration(0.1f);
    c.Transition("walk", "idle").Less("InputMagnitude", 0.05f).Duration(0.1f);
    c.AnyState("attack").When("StartAttack").Duration(0.1f);
    c.Transition("attack", "idle").ExitTime(1).Duration(0.1f);
    c.AnyState("dead").When("Dead").Duration(0.1f);

    struct Kind {
        const char* name;
        Vector3 at;
        Color fur;
    };
    for (const Kind& k : {Kind{"Bunny", {-14, 0, -6}, Color::white()}, Kind{"Duck", {14, 0, -8}, Color::Hex(0xFFE066)},
                          Kind{"Piglet", {-16, 0, 24}, Color::Hex(0xFFB5C2)}}) {
        GameObject& animal = GameObject::Create(k.name);
        animal.transform().localPosition = k.at;
        GameObject& look = GameObject::Create("Look", &animal.transform());
        Part("Body", PrimitiveType::Sphere, &look.transform(), {0, 0.45f, 0}, {0.7f, 0.6f, 0.9f}, k.fur);
        Part("Head", PrimitiveType::Sphere, &look.transform(), {0, 0.8f, 0.4f}, Vector3::one() * 0.45f, k.fur);
        for (float x : {-0.1f, 0.1f})
            Part("Eye", PrimitiveType::Sphere, &look.transform(), {x, 0.88f, 0.6f}, Vector3::one() * 0.08f,
                 Color::Hex(0x2B2D42));
        animal.AddComponent<Animator>().controller = controller;
        animal.AddComponent<NavMeshAgent>();
        // The settings keep their defaults: 5 seconds idle, then a walk at half of MoveSpeed, 0.5
        // units a second.
        animal.AddComponent<AnimalsAI>();
    }
}

}  // namespace Park::Content
