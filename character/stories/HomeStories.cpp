/*
 * Sets up the animation stories of one character at home. Place picks a placer by type; it creates
 * an object for each story, adds the story component, fills in props, marker points, sounds and
 * times, and appends a button with the story's number. Small builders make the props and their
 * animators, and WalkAway and Trampoline hold the set-up that several characters share. The props
 * that stories bring on start hidden. The character's usual spot is the origin, where the entry
 * walks end. Nothing is played here: the components run the stories later from the fields set
 * here.
 */
#include "character/stories/HomeStories.h"

#include <memory>

#include <cmath>

#include "character/stories/MoveCatFox.h"
#include "character/stories/MoveFoxCat.h"
#include "character/stories/MoveFoxJump.h"
#include "character/stories/MoveItemClownJuggle.h"
#include "character/stories/MoveItemClownJump.h"
#include "character/stories/MoveItemEleBall.h"
#include "character/stories/MoveItemLionJump.h"
#include "character/stories/MoveItemParrotFour.h"
#include "character/stories/MoveItemTyran1.h"
#include "character/stories/MoveKingKong.h"
#include "character/stories/MoveKingKong2.h"
#include "character/stories/MoveKingKong5.h"
#include "character/stories/MoveKingKongHand.h"
#include "character/stories/MoveKingKongTree.h"
#include "character/stories/MovePrologueDonkey.h"
#include "character/stories/MoveItemTyran6.h"
#include "character/stories/MoveItemWash.h"
#include "character/stories/MoveItems2.h"
#include "character/stories/MoveItems3.h"
#include "character/stories/MoveMirror.h"
#include "character/stories/MovePrologue.h"
#include "character/stories/MovePrologueTyran.h"
#include "character/stories/ShakeCamera.h"
#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "shell/Loader.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using engine::Weak;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr const char* kMirrorTemplate = "Prefabs/Mirror";
constexpr const char* kStoneTemplate = "Prefabs/Stone";

std::shared_ptr<engine::AudioClip> Sound(const char* name) { return Loader::LoadAudio(name); }

// An empty object without a parent, so `at` is its place in the world as well. The stories are
// given such markers instead of bare coordinates.
GameObject& Point(const std::string& name, Vector3 at) {
    GameObject& g = GameObject::Create(name);
    g.transform().localPosition = at;
    return g;
}

// Numbers the markers from 0 in list order: "JumpUp" with two places gives JumpUp0 and JumpUp1.
// The list holds weak handles, which do not keep the objects alive.
std::vector<Weak<GameObject>> Points(const std::string& name, std::initializer_list<Vector3> at) {
    std::vector<Weak<GameObject>> list;
    int i = 0;
    for (Vector3 p : at) list.push_back(&Point(name + std::to_string(i++), p));
    return list;
}

// Hands back the same object, so a prop can be hidden inside the expression that creates it and
// gives it to a story.
GameObject& Hidden(GameObject& g) {
    g.SetActive(false);
    return g;
}

// A hidden prop at `at` with its "Shape" child, the part its animator moves.
struct PropParts {
    // References, not copies: `auto [root, mat] = Prop(...)` names the scene objects themselves.
    GameObject& root;
    GameObject& shape;
};
PropParts Prop(const std::string& name, Vector3 at) {
    // Only the root is switched off. Shape is left active under it, so showing the root is enough
    // to show the whole prop.
    GameObject& root = Hidden(GameObject::Create(name));
    root.transform().localPosition = at;
    return {root, GameObject::Create("Shape", &root.transform())};
}

// A prop's animator: "Play" makes it bob and sway for a while.
engine::Animator& PropAnimator(GameObject& prop, const std::string& part) {
    // The animator goes on the prop's root and the curves find the moving child by the name in
    // `part`. Pieces hung under that child move with it; pieces hung on the root stay still.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger("Play");
    controller->State("rest", "", 1).Loop();
    engine::AnimationClip bob;
    // One pass lifts the part by 0.25 twice, at a quarter and at three quarters, while the tilt
    // below goes 8 degrees to one side and then to the other. Both curves end on their starting
    // value, so the loop shows no jump.
    bob.Add(part, engine::AnimatedProperty::PositionY,
            engine::AnimationCurve({{0, 0}, {0.25f, 0.25f}, {0.5f, 0}, {0.75f, 0.25f}, {1, 0}}));
    bob.Add(part, engine::AnimatedProperty::RotationZ,
            engine::AnimationCurve({{0, 0}, {0.25f, 8}, {0.5f, 0}, {0.75f, -8}, {1, 0}}));
    controller->State("play", "", 1.6f).Loop().Motion(std::move(bob));
    // No transition leads out of play, so once entered it repeats for as long as the animator
    // runs.
    controller->AnyState("play").When("Play").Duration(0.1f);
    auto& a = prop.AddComponent<engine::Animator>();
    a.controller = controller;
    return a;
}

// The object is returned switched off, so nothing is emitted until it is shown. With 14 particles
// a second living 1.2 seconds each, about 17 are in the air at once. A caller can still adjust the
// system, as the stone does with its burst.
engine::ParticleSystem& Sparkle(const std::string& name, engine::Transform* parent, Vector3 at, Color color) {
    GameObject& g = GameObject::Create(name, parent);
    g.transform().localPosition = at;
    auto& p = g.AddComponent<engine::ParticleSystem>();
    p.startColor = color;
    p.startSpeed = 0.6f;
    p.startSize = 0.16f;
    p.startLifetime = 1.2f;
    p.emissionRate = 14;
    g.SetActive(false);
    return p;
}

// Registered as a template builder in PlaceCat rather than called there, so it has to build
// everything under the one root it returns.
GameObject& BuildMirror() {
    GameObject& root = GameObject::Create("Mirror");
    engine::CreatePrimitive("Frame", PrimitiveType::Box, &root.transform(), {0, 0, 0}, {1.1f, 1.5f, 0.08f},
                            Color::Hex(0xFF8FD8));
    // The frame is 0.08 deep, so its front face is at z -0.04. The glass reaches from -0.06 to
    // -0.04 and so lies on that face, turned to the -z side.
    engine::CreatePrimitive("Glass", PrimitiveType::Box, &root.transform(), {0, 0, -0.05f}, {0.9f, 1.3f, 0.02f},
                            Color::Hex(0xCFF4FF));
    engine::CreatePrimitive("Stand", PrimitiveType::Cylinder, &root.transform(), {0, -1.0f, 0.05f},
                            {0.12f, 0.45f, 0.12f}, Color::Hex(0xB892FF));
    return root;
}

// A stone of a few parts; "Destroy" is the base that stays, "DestroyEffect" the dust of the burst.
GameObject& BuildStone() {
    GameObject& root = GameObject::Create("Stone");
    const Color grey = Color::Hex(0x9AA5B1);
    int i = 0;
    // Part0 to Part4: two boxes at the bottom, one above the gap between them and two on top.
    for (Vector3 at : {Vector3{-0.35f, 0.3f, 0}, Vector3{0.35f, 0.3f, 0}, Vector3{0, 0.75f, 0}, Vector3{-0.2f, 1.1f, 0.1f},
                       Vector3{0.25f, 1.05f, -0.1f}})
        engine::CreatePrimitive("Part" + std::to_string(i++), PrimitiveType::Box, &root.transform(), at,
                                {0.5f, 0.45f, 0.5f}, grey);
    engine::CreatePrimitive("Destroy", PrimitiveType::Box, &root.transform(), {0, 0.05f, 0}, {1.2f, 0.1f, 0.8f}, grey);
    Sparkle("DestroyEffect", &root.transform(), {0, 0.6f, 0}, Color::Hex(0xD9D2C5)).burst = 30;
    return root;
}

ShakeCamera& BuildShake() { return GameObject::Create("ShakeCamera").AddComponent<ShakeCamera>(); }

// A walk-away story (the cat's, the fox's, the king kong's): off to `prop` and back.
void WalkAway(MoveCatFox& walk, PlayerAniController& character, int number, GameObject& prop, Vector3 to) {
    // Takes MoveFoxCat and MoveKingKong2 as well, since both pass as a MoveCatFox. The caller
    // chooses the number, the prop and the goal; times and sounds are the same for all three. The
    // prop may arrive visible, as it is hidden here.
    walk.playerControl = &character;
    walk.CurrentAniType = number;
    walk.Item = &Hidden(prop);
    // The markers are named after the story's object, for instance MoveCatFoxMovePos. The way back
    // ends at the origin.
    walk.FoxMovePos = &Point(walk.gameObject().name + "MovePos", to);
    walk.FoxIdlePos = &Point(walk.gameObject().name + "IdlePos", {0, 0, 0});
    walk.FoxMoveTime = 0.8f;
    walk.FoxBackTime = 4;
    walk.MoveTime = 8;
    // Clips and ClipTime go together by index: Whoosh at 0.2 seconds, Laugh2 at 2.5 and Yay at
    // 6.5, the last still inside the 8 seconds of MoveTime. Add or remove entries in both lists at
    // once.
    walk.Clips = {Sound("Whoosh"), Sound("Laugh2"), Sound("Yay")};
    walk.ClipTime = {0.2f, 2.5f, 6.5f};
}

void PlaceCat(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    // The parent of what has to travel with the cat: the foam, the bubbles and the wash area. The
    // sponge and the guide hand have no parent and are placed in the world.
    engine::Transform& body = character.transform();

    auto& prologue = GameObject::Create("MovePrologue").AddComponent<MovePrologue>();
    prologue.playerControl = &character;
    prologue.StartPos = &Point("PrologueStart", {-5, 0, 3});
    prologue.Path = Points("ProloguePoint", {{-3.5f, 0, 2}, {-1.8f, 0, 0.8f}, {0, 0, 0}});
    prologue.MoveTime = 1.8f;  // while the entry animation plays

    // Off to play with a butterfly by the tree, and back.
    auto& fox = GameObject::Create("MoveCatFox").AddComponent<MoveCatFox>();
    // The goal is on the ground, 0.2 short of the butterfly in x and level with it in z.
    WalkAway(fox, character, 20,
             engine::CreatePrimitive("Butterfly", PrimitiveType::Sphere, nullptr, {3.6f, 1.6f, 2.6f}, {0.5f, 0.3f, 0.1f},
                                     Color::Hex(0xFF6FB5)).gameObject(),
             {3.4f, 0, 2.6f});
    // The button takes its number from the component, so the two cannot drift apart. Numbers count
    // per character: 20 is this walk for the cat, but the big jump for the fox and the juggling
    // for the clown.
    buttons.push_back({fox.CurrentAniType, "Walk"});

    // The wash: a sponge, foam, bubbles.
    auto& wash = GameObject::Create("MoveItemWash").AddComponent<MoveItemWash>();
    wash.playerControl = &character;
    wash.CurrentAniType = 21;
    GameObject& sponge = Hidden(engine::CreatePrimitive("Sponge", PrimitiveType::Box, nullptr, {0.9f, 2.1f, -1.3f},
                                                        {0.45f, 0.3f, 0.25f}, Color::Hex(0xFFE066)).gameObject());
    // The looping scrub sound sits on the sponge itself, and the story also gets it directly as
    // WashAudio.
    auto& scrub = sponge.AddComponent<engine::AudioSource>();
    scrub.clip = Sound("Swipe");
    scrub.loop = true;
    wash.ChildItem = &sponge;
    wash.WashAudio = &scrub;
    wash.GuideHand = &Hidden(engine::CreatePrimitive("GuideHand", PrimitiveType::Sphere, nullptr, {0.6f, 1.7f, -1.3f},
                                                     {0.25f, 0.25f, 0.25f}, Color::Hex(0xFFD9C2)).gameObject());
    wash.Effect = &Sparkle("Foam", &body, {0, 1.4f, -0.6f}, Color::white()).gameObject();
    wash.BodyEffect = {&Sparkle("Bubbles", &body, {0, 1.0f, -0.5f}, Color::Hex(0xBDE8FF)).gameObject()};
    GameObject& washArea = GameObject::Create("Wash", &body);
    // Centred at 1.2 with a height of 2.6, the box runs from 0.1 below the cat's origin to 2.5
    // above it, and its front is at z -0.8. The sponge is placed at z -1.3, so it starts outside
    // the area.
    auto& area = washArea.AddComponent<engine::BoxCollider>();
    area.center = {0, 1.2f, 0};
    area.size = {1.8f, 2.6f, 1.6f};
    wash.Clips = {Sound("Splash"), Sound("TouchBelly"), Sound("Laugh2")};
    wash.ClipTime = {0, 0.6f, 3};
    buttons.push_back({wash.CurrentAniType, "Wash"});

    // The mirror: a copy of the kept one stands beside the cat for a while.
    engine::Templates::Register(kMirrorTemplate, BuildMirror);
    auto& mirror = GameObject::Create("MoveMirror").AddComponent<MoveMirror>();
    mirror.playerControl = &character;
    mirror.CurrentAniType = 8;
    // Has to be the key BuildMirror was registered under just above: the story is given this name,
    // not a mirror object.
    mirror.ItemTemplate = kMirrorTemplate;
    mirror.ChildItem = &Point("MirrorPlace", {1.5f, 1.3f, -0.3f});
    mirror.MoveTime = 6;
    mirror.Clips = {Sound("Laugh1"), Sound("Yay")};
    mirror.ClipTime = {0.5f, 3};
    buttons.push_back({mirror.CurrentAniType, "Mirror"});

    // Balloons, with a camera flight up to them.
    auto& balloons = GameObject::Create("MoveItems2").AddComponent<MoveItems2>();
    balloons.playerControl = &character;
    balloons.CurrentAniType = 9;
    auto [bunch, shapes] = Prop("Balloons", {-1.6f, 2.2f, 0.5f});
    const Color colours[] = {Color::Hex(0xFF6F91), Color::Hex(0x7BDFF2), Color::Hex(0xFFE066)};
    // The balloons stand at x -0.45, 0 and 0.45, the middle one 0.25 higher since i % 2 is 1 for
    // it alone. They hang under Shape and so bob as one bunch.
    for (int i = 0; i < 3; ++i)
        engine::CreatePrimitive("Balloon", PrimitiveType::Sphere, &shapes.transform(),
                                {0.45f * float(i - 1), 0.25f * float(i % 2), 0}, {0.5f, 0.6f, 0.5f}, colours[i]);
    balloons.ChildItem = &bunch;
    balloons.ChildItemAni = &PropAnimator(bunch, "Shape");
    balloons.IsCameraMove = true;
    // The camera's place is 4 in front of the balloons, z -3.5 against 0.5, and is turned to the
    // point where the bunch was put. That point is written out twice, so moving the bunch means
    // changing the LookAt too.
    GameObject& look = Point("BalloonView", {-1.2f, 2.4f, -3.5f});
    look.transform().LookAt({-1.6f, 2.2f, 0.5f});
    balloons.Movetarget = &look;
    balloons.DelayTime = 1;
    balloons.MoveCameraTime = 1.2f;
    balloons.DelayBackTime = 2;
    balloons.MoveTime = 8;
    balloons.Clips = {Sound("Yay"), Sound("Laugh3")};
    balloons.ClipTime = {0.2f, 2.5f};
    buttons.push_back({balloons.CurrentAniType, "Balloons"});

    // A rainbow that comes after a moment.
    auto& rainbow = GameObject::Create("MoveItems3").AddComponent<MoveItems3>();
    rainbow.playerControl = &character;
    rainbow.CurrentAniType = 10;
    auto [arc, bands] = Prop("Rainbow", {0, 0, 3.5f});
    const Color rainbowColours[] = {Color::Hex(0xFF4D4D), Color::Hex(0xFFA94D), Color::Hex(0xFFE066),
                                    Color::Hex(0x8BD346), Color::Hex(0x4DA6FF), Color::Hex(0xB892FF)};
    // Each band is 0.3 lower and 0.6 narrower than the one before, from 6.5 wide at height 3.6 to
    // 3.5 wide at 2.1. The step down equals the band's height, so the colours touch without gaps.
    for (int i = 0; i < 6; ++i)
        engine::CreatePrimitive("Band", PrimitiveType::Box, &bands.transform(), {0, 3.6f - 0.3f * float(i), 0},
                                {6.5f - 0.6f * float(i), 0.3f, 0.1f}, rainbowColours[i]);
    rainbow.ChildItem = &arc;
    rainbow.ChildItemAni = &PropAnimator(arc, "Shape");
    rainbow.DelayStart = 1;
    rainbow.MoveTime = 6;
    rainbow.Clips = {Sound("Boing"), Sound("Yay")};
    rainbow.ClipTime = {0, 1.5f};
    buttons.push_back({rainbow.CurrentAniType, "Rainbow"});
}

void PlaceTyrannosaurus(PlayerAniController& character, ShakeCamera& shake, std::vector<HomeStories::Button>& buttons) {
    auto& prologue = GameObject::Create("MovePrologueTyran").AddComponent<MovePrologueTyran>();
    prologue.playerControl = &character;
    // The entry, the roar and the stone are all given this one ShakeCamera.
    prologue.CameraShake = &shake;
    prologue.StartPos = &Point("PrologueStart", {5, 0, 4});
    prologue.Path = Points("ProloguePoint", {{3, 0, 2.5f}, {1.4f, 0, 1}, {0, 0, 0}});
    prologue.MoveTime = 1.8f;
    prologue.EnterSound = Sound("Boing");
    prologue.RoarSound = Sound("Raspberry");

    // The roar at the camera: up to it and back, the ground shaking.
    auto& roar = GameObject::Create("MoveItemTyran1").AddComponent<MoveItemTyran1>();
    roar.playerControl = &character;
    roar.CurrentAniType = 1;
    roar.Target = &Point("RoarTarget", {0, 0, -2.8f});
    roar.IdlePos = &Point("RoarIdlePos", {0, 0, 0});
    roar.CameraShake = &shake;
    roar.Clips = {Sound("Raspberry"), Sound("Raspberry"), Sound("Laugh3")};
    roar.ClipTime = {0.8f, 2.5f, 6.5f};
    buttons.push_back({roar.CurrentAniType, "Roar"});

    // The stone it breaks with a roar.
    engine::Templates::Register(kStoneTemplate, BuildStone);
    // The object that carries the story is itself moved here, beside the character. None of the
    // fields set below gives a place for the stone.
    GameObject& place = GameObject::Create("MoveItemTyran6");
    place.transform().localPosition = {1.6f, 0, -0.4f};
    auto& stone = place.AddComponent<MoveItemTyran6>();
    stone.playerControl = &character;
    stone.CurrentAniType = 6;
    stone.StonePrefab = kStoneTemplate;
    stone.CameraShake = &shake;
    // Goes with the second entry of ClipTime below; change the two together.
    stone.DestroyTime = 1.5f;
    stone.MoveTime = 8;
    stone.Clips = {Sound("Raspberry"), Sound("Crack"), Sound("Yay")};
    stone.ClipTime = {1.2f, 1.5f, 3};  // the crack with the burst
    buttons.push_back({stone.CurrentAniType, "Stone"});
}

// A puff of dust on the ground, shown where something lands.
GameObject& Dust(const std::string& name, Vector3 at) {
    // Has no parent, so the puff stays at its place on the ground and does not follow the
    // character. Like any Sparkle it starts hidden.
    return Sparkle(name, nullptr, at, Color::Hex(0xD9C7A7)).gameObject();
}

// A trampoline: the springy mat gives ("Bounce").
engine::Animator& BuildTrampoline(Vector3 at) {
    // The mat goes under Shape while the frame and the legs go under the root, so a bounce moves
    // the mat alone.
    auto [root, mat] = Prop("Trampoline", at);
    engine::CreatePrimitive("Frame", PrimitiveType::Cylinder, &root.transform(), {0, 0.25f, 0}, {1.6f, 0.08f, 1.6f},
                            Color::Hex(0x4DA6FF));
    engine::CreatePrimitive("Mat", PrimitiveType::Cylinder, &mat.transform(), {0, 0.3f, 0}, {1.4f, 0.04f, 1.4f},
                            Color::Hex(0xFF6F91));
    // i % 2 picks the side in x and i / 2 the side in z: 0 and 1 are the two legs at z -0.6, 2 and
    // 3 those at 0.6.
    for (int i = 0; i < 4; ++i)
        engine::CreatePrimitive("Leg", PrimitiveType::Cylinder, &root.transform(),
                                {i % 2 ? 0.6f : -0.6f, 0.12f, i / 2 ? 0.6f : -0.6f}, {0.08f, 0.12f, 0.08f},
                                Color::Hex(0x5E6B78));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger("Bounce");
    controller->State("rest", "", 1).Loop();
    // The mat sinks by 0.15, springs 0.04 above its rest and settles back at 0, where the rest
    // state finds it.
    engine::AnimationClip give;
    give.Add("Shape", engine::AnimatedProperty::PositionY,
             engine::AnimationCurve({{0, 0}, {0.1f, -0.15f}, {0.3f, 0.04f}, {0.4f, 0}}));
    controller->State("bounce", "", 0.4f).Motion(std::move(give));
    // ToSelf lets a new landing start the dip again while the last one is still playing.
    controller->AnyState("bounce").When("Bounce").ToSelf();
    // bounce is not a loop: after its one pass it goes back to rest with no parameter needed.
    controller->Transition("bounce", "rest").ExitTime(1);
    auto& a = root.AddComponent<engine::Animator>();
    a.controller = controller;
    return a;
}

// The trampoline story of the clown and the lion: on from the idle spot, three
// bounces, off to the right, and the walk back in from the left.
void Trampoline(MoveItemClownJump& jump, PlayerAniController& character, int number) {
    // The spot where the character stands on the mat. Its y of 0.35 is the landing height, so the
    // trampoline itself is built at y 0, on the ground. The points for the hop on, the bounces and
    // the jump off are all worked out from this value and move with it.
    const Vector3 mat{1.8f, 0.35f, 0.6f};
    engine::Animator& trampoline = BuildTrampoline({mat.x, 0, mat.z});
    jump.playerControl = &character;
    jump.CurrentAniType = number;
    jump.ChildItem = &trampoline.gameObject();
    jump.ChildItemAni = &trampoline;
    std::vector<Weak<GameObject>> on;
    for (int i = 0; i <= 6; ++i) {  // a hop onto the mat, landing on the 7th point
        // A straight line from the origin to the mat with half a sine wave, 1.4 high, on top. For
        // i = 3, f is 0.5 and the point is (0.9, 1.575, 0.3); for i = 6 the sine is practically 0
        // and the point is the mat.
        float f = float(i) / 6;
        on.push_back(&Point("JumpOn" + std::to_string(i),
                            {mat.x * f, mat.y * f + 1.4f * std::sin(f * 3.14159f), mat.z * f}));
    }
    jump.PathStart = on;
    jump.PathUp = Points("JumpUp", {{mat.x, 1.6f, mat.z}, {mat.x, 2.6f, mat.z}});
    // The way down ends exactly on the mat, below the first point of PathUp, so up and down can
    // follow each other again for the next bounce.
    jump.PathDown = Points("JumpDown", {{mat.x, 2.2f, mat.z}, {mat.x, 1.4f, mat.z}, {mat.x, 0.8f, mat.z}, mat});
    jump.PathOut = Points("JumpOff", {{mat.x + 1, 1.6f, mat.z}, {mat.x + 2.2f, 0, mat.z + 0.4f}});
    // PathOut ends on the ground at x 4, to the right, and this marker is at x -5. The character
    // has to change sides between the two before PathIn leads it back to the origin.
    jump.StartPos = &Point("JumpStartPos", {-5, 0, 2.5f});
    jump.PathIn = Points("JumpIn", {{-3.4f, 0, 1.6f}, {-1.6f, 0, 0.6f}, {0, 0, 0}});
    jump.JumpSounds = Sound("DanceLoop");
    jump.Bounce = Sound("Boing");
    jump.Clips = {Sound("Yay")};
    jump.ClipTime = {0.6f};
}

void PlaceFox(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    // Off to the cat that waves from the garden's edge.
    GameObject& cat = engine::CreatePrimitive("CatFriend", PrimitiveType::Sphere, nullptr, {-3.6f, 0.6f, 2.8f},
                                              {0.9f, 1.1f, 0.9f}, Color::Hex(0xFFB347)).gameObject();
    auto& walk = GameObject::Create("MoveFoxCat").AddComponent<MoveFoxCat>();
    // The fox stops about 0.7 from the cat on the ground, at (-3.2, 2.2) against (-3.6, 2.8) in x
    // and z. The call also hides the cat, which was created visible.
    WalkAway(walk, character, 2, cat, {-3.2f, 0, 2.2f});
    buttons.push_back({walk.CurrentAniType, "Visit"});

    // This story gets no prop, markers or MoveTime from here, just its number and its sounds.
    auto& jump = GameObject::Create("MoveFoxJump").AddComponent<MoveFoxJump>();
    jump.playerControl = &character;
    jump.CurrentAniType = 20;
    jump.Clips = {Sound("Whoosh"), Sound("Yay")};
    jump.ClipTime = {0, 1.2f};
    buttons.push_back({jump.CurrentAniType, "Big Jump"});
}

// A swing of two ropes and a seat, swinging side to side from its top ("Move"),
// wider as "MoveExtent" grows.
engine::Animator& BuildSwing(Vector3 top) {
    // The frame carries the animator and the still beam. Ropes, seat, character node and hand
    // grips all hang under Pivot, which sits at the beam, so turning that one node swings them
    // together. PlaceKingKong finds these nodes again by name, so a rename has to be made in both
    // places.
    GameObject& frame = Hidden(GameObject::Create("Swing"));
    frame.transform().localPosition = top;
    engine::CreatePrimitive("Beam", PrimitiveType::Box, &frame.transform(), {0, 0, 0}, {2.2f, 0.16f, 0.16f},
                            Color::Hex(0x8B5A2B));
    GameObject& pivot = GameObject::Create("Pivot", &frame.transform());
    // The ropes are centred at -1.4, halfway between the pivot and the seat at -2.8.
    for (float side : {-0.45f, 0.45f})
        engine::CreatePrimitive("Rope", PrimitiveType::Cylinder, &pivot.transform(), {side, -1.4f, 0},
                                {0.04f, 1.4f, 0.04f}, Color::Hex(0xE8D5A8));
    engine::CreatePrimitive("Seat", PrimitiveType::Box, &pivot.transform(), {0, -2.8f, 0}, {1.1f, 0.1f, 0.4f},
                            Color::Hex(0xFF6F91));
    // A bare node at the height of the seat, apart from the sized Seat box. The ride gets it as
    // PlayerParent.
    GameObject& seat = GameObject::Create("SwingSeat", &pivot.transform());
    seat.transform().localPosition = {0, -2.8f, 0};
    // The grips share the x of the ropes, 0.45 to either side, and sit a little above their
    // middle.
    for (float side : {-1.f, 1.f})
        GameObject::Create(side < 0 ? "SwingLeftHand" : "SwingRightHand", &pivot.transform()).transform().localPosition = {
            0.45f * side, -1.3f, 0};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Bool("Move").Float("MoveSpeed").Float("MoveExtent");
    controller->State("rest", "", 1).Loop();
    // One full cycle: to +degrees, through the middle, to -degrees and back to 0, so it loops
    // without a jump. It makes both the low swing of 14 degrees and the high one of 32.
    auto swing = [](float degrees) {
        engine::AnimationClip clip;
        clip.Add("Pivot", engine::AnimatedProperty::RotationZ,
                 engine::AnimationCurve({{0, 0}, {0.25f, degrees}, {0.5f, 0}, {0.75f, -degrees}, {1, 0}}));
        return clip;
    };
    controller->State("swing", "", 2).Loop().Motion(swing(14));
    controller->State("swingHigh", "", 1.6f).Loop().Motion(swing(32));
    controller->Transition("rest", "swing").When("Move").Duration(0.3f);
    // A one-way step: lowering MoveExtent again does not bring swingHigh back to swing. Clearing
    // Move is the way out of either state, and it leads to rest.
    controller->Transition("swing", "swingHigh").Greater("MoveExtent", 0.75f).Duration(0.5f);
    controller->Transition("swing", "rest").WhenNot("Move").Duration(0.3f);
    controller->Transition("swingHigh", "rest").WhenNot("Move").Duration(0.3f);
    auto& a = frame.AddComponent<engine::Animator>();
    a.controller = controller;
    return a;
}

// Elbows and hands on the king kong's arms, and the IK pass that bends them to
// the swing's ropes.
MoveKingKongHand& ArmChains(PlayerAniController& character, GameObject& leftGrip, GameObject& rightGrip) {
    // The animator is used without a check, so the character must already have one when its
    // stories are placed.
    return MoveKingKongHand::AddTo(*character.GetComponent<engine::Animator>(), leftGrip, rightGrip);
}

void PlaceKingKong(PlayerAniController& character, ShakeCamera& shake, std::vector<HomeStories::Button>& buttons) {
    // Off to the bananas, and back.
    GameObject& bananas = engine::CreatePrimitive("Bananas", PrimitiveType::Capsule, nullptr, {3.4f, 0.3f, 2.4f},
                                                  {0.35f, 0.5f, 0.35f}, Color::Hex(0xFFE066)).gameObject();
    auto& walk = GameObject::Create("MoveKingKong2").AddComponent<MoveKingKong2>();
    // The goal is 0.4 short of the bananas in both x and z, so the king kong stops before them
    // instead of on top of them.
    WalkAway(walk, character, 2, bananas, {3.0f, 0, 2.0f});
    buttons.push_back({walk.CurrentAniType, "Bananas"});

    // The tree climb: to the trunk, up to the branch, a drop with a thump.
    GameObject& tree = GameObject::Create("Tree");
    tree.transform().localPosition = {0, 0, 2.8f};  // behind the spot: the walk back comes straight
    engine::CreatePrimitive("Trunk", PrimitiveType::Cylinder, &tree.transform(), {0, 1.6f, 0}, {0.45f, 1.6f, 0.45f},
                            Color::Hex(0x8B5A2B));
    engine::CreatePrimitive("Crown", PrimitiveType::Sphere, &tree.transform(), {0, 3.6f, 0}, {2.2f, 1.8f, 2.2f},
                            Color::Hex(0x5DBB63));
    // The turn of 90 degrees about z lays the upright cylinder along x. Its height of 2.6 is also
    // that of the TreeBranch marker below.
    engine::CreatePrimitive("Branch", PrimitiveType::Cylinder, &tree.transform(), {0.5f, 2.6f, -0.45f},
                            {0.15f, 0.6f, 0.15f}, Color::Hex(0x8B5A2B)).transform().SetLocalEulerAngles({0, 0, 90});
    auto& climb = GameObject::Create("MoveKingKongTree").AddComponent<MoveKingKongTree>();
    climb.playerControl = &character;
    climb.CurrentAniType = 4;
    // A child of the tree, so its place counts from there: with the tree at z 2.8 it is at (0.9,
    // 2.9, 2.4) in the world, above the branch. The coconut alone is hidden; the tree stands in
    // the scene from the start.
    climb.Item = &Hidden(engine::CreatePrimitive("Coconut", PrimitiveType::Sphere, &tree.transform(), {0.9f, 2.9f, -0.4f},
                                                 {0.35f, 0.35f, 0.35f}, Color::Hex(0x7B4B2A)).gameObject());
    auto& climbMusic = climb.gameObject().AddComponent<engine::AudioSource>();
    climbMusic.clip = Sound("LaLaLa");
    climb.AudioMusic = &climbMusic;
    // The foot, branch and dust places are world coordinates, not children of the tree. If the
    // tree is moved, they have to be changed by hand.
    climb.PlayerMovePos = &Point("TreeFoot", {0, 0, 2.0f});
    climb.PlayerHandPos = &Point("TreeBranch", {0, 2.6f, 2.2f});
    climb.PlayerIdlePos = &Point("TreeIdlePos", {0, 0, 0});
    climb.ItemEffect = &Dust("TreeDust", {0, 0.2f, 2.0f});
    climb.CameraShake = &shake;
    climb.MoveTime = 14;
    climb.Clips = {Sound("Whoosh"), Sound("Yay"), Sound("UhOh"), Sound("Ouch"), Sound("Laugh2")};
    buttons.push_back({climb.CurrentAniType, "Climb"});

    // The swing: over to it, a ride higher and higher, a drop in the middle.
    engine::Animator& swing = BuildSwing({2.4f, 3.7f, 1.2f});
    auto& ride = GameObject::Create("MoveKingKong5").AddComponent<MoveKingKong5>();
    ride.playerControl = &character;
    ride.CurrentAniType = 5;
    ride.Item = &swing.gameObject();
    ride.ItemAni = &swing;
    // The music source sits on the story's object rather than on the swing, so hiding the swing
    // does not touch it. Unlike the music of the climb it is set to loop.
    auto& rideMusic = ride.gameObject().AddComponent<engine::AudioSource>();
    rideMusic.clip = Sound("DanceLoop");
    rideMusic.loop = true;
    ride.AudioMusic = &rideMusic;
    ride.IdlePos = &Point("SwingIdlePos", {0, 0, 0});
    // Level with the swing in z, at 1.2, and 3.2 to its left, so the way over to it runs straight
    // along x.
    ride.MovePos = &Point("SwingMovePos", {-0.8f, 0, 1.2f});
    ride.SwingPos = &Point("SwingPos", {2.4f, 0.7f, 1.2f});  // just under the seat
    // Each Find result here and below is used without a check, so the names must match those given
    // in BuildSwing.
    Transform& pivot = *swing.transform().Find("Pivot");
    ride.PlayerParent = &pivot.Find("SwingSeat")->gameObject();
    // The grips are nodes under the pivot, so they move with the ropes and the arms have a moving
    // goal to reach for.
    ride.Hands = &ArmChains(character, pivot.Find("SwingLeftHand")->gameObject(), pivot.Find("SwingRightHand")->gameObject());
    ride.ItemEffect = &Dust("SwingDust", {0, 0.2f, 0});
    ride.CameraShake = &shake;
    ride.GroundHeight = 0;
    ride.Clips = {Sound("Hello"), Sound("Whoosh"), Sound("Yay"), Sound("Laugh1")};
    buttons.push_back({ride.CurrentAniType, "Swing"});

    // The big jump, with a thump and dust on landing.
    auto& jump = GameObject::Create("MoveKingKong").AddComponent<MoveKingKong>();
    jump.playerControl = &character;
    jump.CurrentAniType = 20;
    jump.Item = &Dust("JumpDust", {0, 0.2f, 0});
    jump.CameraShake = &shake;
    jump.Clips = {Sound("Whoosh"), Sound("Boing")};
    jump.ClipTime = {0, 1.2f};
    buttons.push_back({jump.CurrentAniType, "Big Jump"});
}

void PlaceClown(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    auto [balls, shapes] = Prop("JuggleBalls", {0, 2.9f, -0.3f});
    const Color colours[] = {Color::Hex(0xFF4D4D), Color::Hex(0x4DA6FF), Color::Hex(0x8BD346)};
    // The same arrangement as the balloons: x -0.5, 0 and 0.5, with the middle ball 0.3 higher.
    // The balls hang under Shape, so the animator moves them as a group.
    for (int i = 0; i < 3; ++i)
        engine::CreatePrimitive("Ball", PrimitiveType::Sphere, &shapes.transform(), {0.5f * float(i - 1), 0.3f * float(i % 2), 0},
                                {0.28f, 0.28f, 0.28f}, colours[i]);
    auto& juggle = GameObject::Create("MoveItemClownJuggle").AddComponent<MoveItemClownJuggle>();
    juggle.playerControl = &character;
    juggle.CurrentAniType = 20;
    juggle.ChildItem = &balls;
    juggle.ChildAni = &PropAnimator(balls, "Shape");
    juggle.MoveTime = 6;
    juggle.Clips = {Sound("LaLaLa"), Sound("Yay")};
    juggle.ClipTime = {0.2f, 4.5f};
    buttons.push_back({juggle.CurrentAniType, "Juggle"});

    auto& jump = GameObject::Create("MoveItemClownJump").AddComponent<MoveItemClownJump>();
    Trampoline(jump, character, 21);
    buttons.push_back({jump.CurrentAniType, "Trampoline"});
}

void PlaceParrots(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    // The box goes on the root and the lid under Shape, so the chest's animator lifts and tilts
    // the lid while the box stays put.
    auto [chest, lid] = Prop("Chest", {1.6f, 0, 0.4f});
    engine::CreatePrimitive("Box", PrimitiveType::Box, &chest.transform(), {0, 0.35f, 0}, {1.1f, 0.7f, 0.7f},
                            Color::Hex(0xB5651D));
    engine::CreatePrimitive("Lid", PrimitiveType::Box, &lid.transform(), {0, 0.8f, 0}, {1.15f, 0.2f, 0.75f},
                            Color::Hex(0xFFC75F));
    auto& treasure = GameObject::Create("MoveItemParrotFour").AddComponent<MoveItemParrotFour>();
    treasure.playerControl = &character;
    treasure.CurrentAniType = 20;
    treasure.ChildItem = &chest;
    treasure.ChildItemAni = &PropAnimator(chest, "Shape");
    // Shares the chest's x and z but has no parent, so showing the chest does not show the
    // diamond; it waits for its own moment.
    treasure.Diamond = &Hidden(engine::CreatePrimitive("Diamond", PrimitiveType::Box, nullptr, {1.6f, 1.0f, 0.4f},
                                                       {0.5f, 0.5f, 0.5f}, Color::Hex(0x7BDFF2)).gameObject());
    treasure.Diamond.get()->transform().SetLocalEulerAngles({45, 0, 45});
    // The story has no sound schedule: the chest and the diamond sound as they appear.
    for (auto [prop, sound] : {std::pair{&chest, "Pop"}, std::pair{treasure.Diamond.get(), "Success"}}) {
        // Both props are already hidden when they get their source, so playOnAwake does not sound
        // during the set-up but when the prop is shown.
        auto& source = prop->AddComponent<engine::AudioSource>();
        source.clip = Sound(sound);
        source.playOnAwake = true;
    }
    // The diamond is due halfway through the 8 seconds of the story.
    treasure.ShowDiamondTime = 4;
    treasure.MoveTime = 8;
    buttons.push_back({treasure.CurrentAniType, "Treasure"});
}

void PlaceLion(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    auto& jump = GameObject::Create("MoveItemLionJump").AddComponent<MoveItemLionJump>();
    // MoveItemLionJump passes as a MoveItemClownJump, so the lion gets the clown's whole set-up
    // and differs here by its number.
    Trampoline(jump, character, 20);
    buttons.push_back({jump.CurrentAniType, "Trampoline"});
}

// The ball game: the elephant hops to the ball and both roll round the garden,
// the ball a little ahead.
void PlaceElephant(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    // The sphere is 1 across and its centre is at 0.5, so it rests on the ground. The points of
    // BallRoll keep that same height.
    auto [ball, shape] = Prop("Ball", {1.2f, 0.5f, -0.2f});
    engine::CreatePrimitive("Stripes", PrimitiveType::Sphere, &shape.transform(), {0, 0, 0}, {1, 1, 1},
                            Color::Hex(0xFF6F91));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Bool("Move").Trigger("Bounce");
    controller->State("rest", "", 1).Loop();
    engine::AnimationClip roll;
    // A linear curve turns the ball at an even pace, and 360 degrees looks the same as 0, so the
    // loop shows no seam.
    roll.Add("Shape", engine::AnimatedProperty::RotationX, engine::AnimationCurve::Linear(0, 0, 1, 360));
    controller->State("roll", "", 1).Loop().Motion(std::move(roll));
    controller->Transition("rest", "roll").When("Move");
    controller->Transition("roll", "rest").WhenNot("Move");
    auto& ballAni = ball.AddComponent<engine::Animator>();
    ballAni.controller = controller;

    auto& game = GameObject::Create("MoveItemEleBall").AddComponent<MoveItemEleBall>();
    game.playerControl = &character;
    game.CurrentAniType = 20;
    game.ChildItem = &ball;
    game.ChildItemAni = &ballAni;
    std::vector<Weak<GameObject>> hop;
    for (int i = 0; i <= 6; ++i) {
        // A half sine 0.8 high over a straight line: the top is at i = 3, (0.3, 0.8, -0.1), and i
        // = 6 comes down at (0.6, 0, -0.2), which is also the first point of BallWalk.
        float f = float(i) / 6;
        hop.push_back(&Point("BallHop" + std::to_string(i), {0.6f * f, 0.8f * std::sin(f * 3.14159f), -0.2f * f}));
    }
    game.PathStart = hop;
    game.PathMove = Points("BallWalk", {{0.6f, 0, -0.2f}, {2.4f, 0, 1.2f}, {1.2f, 0, 3.0f}, {-1.6f, 0, 2.6f},
                                        {-2.2f, 0, 0.8f}, {0, 0, 0}});
    // Starts at the ball's own place and has six points like BallWalk, each further along than the
    // elephant's: its second point is (3.0, 1.6) in x and z while the elephant's is (2.4, 1.2).
    // Keep the two lists in step when changing the round.
    game.ItemMove = Points("BallRoll", {{1.2f, 0.5f, -0.2f}, {3.0f, 0.5f, 1.6f}, {1.6f, 0.5f, 3.6f},
                                        {-1.8f, 0.5f, 3.2f}, {-2.8f, 0.5f, 1.0f}, {-0.6f, 0.5f, -0.4f}});
    game.Bounce = Sound("Boing");
    game.MoveSound = Sound("DanceLoop");
    game.Clips = {Sound("Yay")};
    game.ClipTime = {0.3f};
    buttons.push_back({game.CurrentAniType, "Ball"});
}

// The donkey's entry walk: the wardrobe set-up subscribes it (Init) once it has
// picked which of the two characters stands in the home.
void PlaceDonkey(PlayerAniController& character) {
    // An entry walk is all the donkey gets here. It adds no button, which is why this placer does
    // not take the list.
    auto& prologue = GameObject::Create("MovePrologueDonkey").AddComponent<MovePrologueDonkey>();
    prologue.playerControl = &character;
    prologue.StartPos = &Point("PrologueStart", {-5, 0, 3});
    prologue.Path = Points("ProloguePoint", {{-3.2f, 0, 2}, {-1.6f, 0, 0.8f}, {0, 0, 0}});
    prologue.MoveTime = 2.2f;
    prologue.Clips = {Sound("Hello")};
    prologue.ClipTime = {0.4f};
}
}  // namespace

namespace HomeStories {

// Creates new scene objects on each call, so a second call for the same home would leave two sets
// of stories. The buttons come back in the order in which the placers add them.
std::vector<Button> Place(PlayerType type, PlayerAniController& character) {
    std::vector<Button> buttons;
    // One shaker is made for each call and handed to the placers of the tyrannosaurus and the king
    // kong, whose stories share it.
    ShakeCamera& shake = BuildShake();
    switch (type) {
        case PlayerType::Cat:
            PlaceCat(character, buttons);
            break;
        case PlayerType::Tyrannosaurus:
            PlaceTyrannosaurus(character, shake, buttons);
            break;
        case PlayerType::Fox:
            PlaceFox(character, buttons);
            break;
        case PlayerType::KingKong:
            PlaceKingKong(character, shake, buttons);
            break;
        case PlayerType::Clown:
            PlaceClown(character, buttons);
            break;
        case PlayerType::ParrotCouple:
            PlaceParrots(character, buttons);
            break;
        case PlayerType::ThreeLion:
            PlaceLion(character, buttons);
            break;
        case PlayerType::Elephant:
            PlaceElephant(character, buttons);
            break;
        case PlayerType::Donkey:
            PlaceDonkey(character);
            break;
        // A type without a case gets no stories and an empty list. The donkey's list is empty too,
        // though its entry walk is placed.
        default:
            break;
    }
    return buttons;
}

}  // namespace HomeStories
