#include "character/stories/HomeStories.h"

#include <memory>

#include "character/stories/MoveCatFox.h"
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
using engine::Vector3;
using engine::Weak;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr const char* kMirrorTemplate = "Prefabs/Mirror";
constexpr const char* kStoneTemplate = "Prefabs/Stone";

std::shared_ptr<engine::AudioClip> Sound(const char* name) { return Loader::LoadAudio(name); }

GameObject& Point(const std::string& name, Vector3 at) {
    GameObject& g = GameObject::Create(name);
    g.transform().localPosition = at;
    return g;
}

std::vector<Weak<GameObject>> Points(const std::string& name, std::initializer_list<Vector3> at) {
    std::vector<Weak<GameObject>> list;
    int i = 0;
    for (Vector3 p : at) list.push_back(&Point(name + std::to_string(i++), p));
    return list;
}

GameObject& Hidden(GameObject& g) {
    g.SetActive(false);
    return g;
}

// A prop's animator: "Play" makes it bob and sway for a while.
engine::Animator& PropAnimator(GameObject& prop, const std::string& part) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger("Play");
    controller->State("rest", "", 1).Loop();
    engine::AnimationClip bob;
    bob.Add(part, engine::AnimatedProperty::PositionY,
            engine::AnimationCurve({{0, 0}, {0.25f, 0.25f}, {0.5f, 0}, {0.75f, 0.25f}, {1, 0}}));
    bob.Add(part, engine::AnimatedProperty::RotationZ,
            engine::AnimationCurve({{0, 0}, {0.25f, 8}, {0.5f, 0}, {0.75f, -8}, {1, 0}}));
    controller->State("play", "", 1.6f).Loop().Motion(std::move(bob));
    controller->AnyState("play").When("Play").Duration(0.1f);
    auto& a = prop.AddComponent<engine::Animator>();
    a.controller = controller;
    return a;
}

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

GameObject& BuildMirror() {
    GameObject& root = GameObject::Create("Mirror");
    engine::CreatePrimitive("Frame", PrimitiveType::Box, &root.transform(), {0, 0, 0}, {1.1f, 1.5f, 0.08f},
                            Color::Hex(0xFF8FD8));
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
    for (Vector3 at : {Vector3{-0.35f, 0.3f, 0}, Vector3{0.35f, 0.3f, 0}, Vector3{0, 0.75f, 0}, Vector3{-0.2f, 1.1f, 0.1f},
                       Vector3{0.25f, 1.05f, -0.1f}})
        engine::CreatePrimitive("Part" + std::to_string(i++), PrimitiveType::Box, &root.transform(), at,
                                {0.5f, 0.45f, 0.5f}, grey);
    engine::CreatePrimitive("Destroy", PrimitiveType::Box, &root.transform(), {0, 0.05f, 0}, {1.2f, 0.1f, 0.8f}, grey);
    Sparkle("DestroyEffect", &root.transform(), {0, 0.6f, 0}, Color::Hex(0xD9D2C5)).burst = 30;
    return root;
}

ShakeCamera& BuildShake() { return GameObject::Create("ShakeCamera").AddComponent<ShakeCamera>(); }

void PlaceCat(PlayerAniController& character, std::vector<HomeStories::Button>& buttons) {
    engine::Transform& body = character.transform();

    auto& prologue = GameObject::Create("MovePrologue").AddComponent<MovePrologue>();
    prologue.playerControl = &character;
    prologue.StartPos = &Point("PrologueStart", {-5, 0, 3});
    prologue.Path = Points("ProloguePoint", {{-3.5f, 0, 2}, {-1.8f, 0, 0.8f}, {0, 0, 0}});
    prologue.MoveTime = 1.8f;  // while the entry animation plays

    // Off to play with a butterfly by the tree, and back.
    auto& fox = GameObject::Create("MoveCatFox").AddComponent<MoveCatFox>();
    fox.playerControl = &character;
    fox.CurrentAniType = 20;
    fox.Item = &Hidden(engine::CreatePrimitive("Butterfly", PrimitiveType::Sphere, nullptr, {3.6f, 1.6f, 2.6f},
                                               {0.5f, 0.3f, 0.1f}, Color::Hex(0xFF6FB5)).gameObject());
    fox.FoxMovePos = &Point("FoxMovePos", {3.4f, 0, 2.6f});
    fox.FoxIdlePos = &Point("FoxIdlePos", {0, 0, 0});
    fox.FoxMoveTime = 0.8f;
    fox.FoxBackTime = 4;
    fox.MoveTime = 8;
    fox.Clips = {Sound("Whoosh"), Sound("Laugh2"), Sound("Yay")};
    fox.ClipTime = {0.2f, 2.5f, 6.5f};
    buttons.push_back({fox.CurrentAniType, "Walk"});

    // The wash: a sponge, foam, bubbles.
    auto& wash = GameObject::Create("MoveItemWash").AddComponent<MoveItemWash>();
    wash.playerControl = &character;
    wash.CurrentAniType = 21;
    GameObject& sponge = Hidden(engine::CreatePrimitive("Sponge", PrimitiveType::Box, nullptr, {0.9f, 2.1f, -1.3f},
                                                        {0.45f, 0.3f, 0.25f}, Color::Hex(0xFFE066)).gameObject());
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
    auto& area = washArea.AddComponent<engine::BoxCollider>();
    area.center = {0, 1.2f, 0};
    area.size = {1.8f, 2.6f, 1.6f};
    wash.Clips = {Sound("TouchBelly"), Sound("Laugh2")};
    wash.ClipTime = {0.1f, 3};
    buttons.push_back({wash.CurrentAniType, "Wash"});

    // The mirror: a copy of the kept one stands beside the cat for a while.
    engine::Templates::Register(kMirrorTemplate, BuildMirror);
    auto& mirror = GameObject::Create("MoveMirror").AddComponent<MoveMirror>();
    mirror.playerControl = &character;
    mirror.CurrentAniType = 8;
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
    GameObject& bunch = Hidden(GameObject::Create("Balloons"));
    bunch.transform().localPosition = {-1.6f, 2.2f, 0.5f};
    GameObject& shapes = GameObject::Create("Shape", &bunch.transform());
    const Color colours[] = {Color::Hex(0xFF6F91), Color::Hex(0x7BDFF2), Color::Hex(0xFFE066)};
    for (int i = 0; i < 3; ++i)
        engine::CreatePrimitive("Balloon", PrimitiveType::Sphere, &shapes.transform(),
                                {0.45f * float(i - 1), 0.25f * float(i % 2), 0}, {0.5f, 0.6f, 0.5f}, colours[i]);
    balloons.ChildItem = &bunch;
    balloons.ChildItemAni = &PropAnimator(bunch, "Shape");
    balloons.IsCameraMove = true;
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
    GameObject& arc = Hidden(GameObject::Create("Rainbow"));
    arc.transform().localPosition = {0, 0, 3.5f};
    GameObject& bands = GameObject::Create("Shape", &arc.transform());
    const Color rainbowColours[] = {Color::Hex(0xFF4D4D), Color::Hex(0xFFA94D), Color::Hex(0xFFE066),
                                    Color::Hex(0x8BD346), Color::Hex(0x4DA6FF), Color::Hex(0xB892FF)};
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
    prologue.CameraShake = &shake;
    prologue.StartPos = &Point("PrologueStart", {5, 0, 4});
    prologue.Path = Points("ProloguePoint", {{3, 0, 2.5f}, {1.4f, 0, 1}, {0, 0, 0}});
    prologue.MoveTime = 1.8f;
    prologue.EnterSound = Sound("Boing");
    prologue.RoarSound = Sound("Raspberry");

    // The stone it breaks with a roar.
    engine::Templates::Register(kStoneTemplate, BuildStone);
    GameObject& place = GameObject::Create("MoveItemTyran6");
    place.transform().localPosition = {1.6f, 0, -0.4f};
    auto& stone = place.AddComponent<MoveItemTyran6>();
    stone.playerControl = &character;
    stone.CurrentAniType = 6;
    stone.StonePrefab = kStoneTemplate;
    stone.CameraShake = &shake;
    stone.DestroyTime = 1.5f;
    stone.MoveTime = 8;
    stone.Clips = {Sound("Raspberry"), Sound("Yay")};
    stone.ClipTime = {1.2f, 3};
    buttons.push_back({stone.CurrentAniType, "Stone"});
}
}  // namespace

namespace HomeStories {

std::vector<Button> Place(PlayerType type, PlayerAniController& character) {
    std::vector<Button> buttons;
    ShakeCamera& shake = BuildShake();
    switch (type) {
        case PlayerType::Cat:
            PlaceCat(character, buttons);
            break;
        case PlayerType::Tyrannosaurus:
            PlaceTyrannosaurus(character, shake, buttons);
            break;
        default:
            break;
    }
    return buttons;
}

}  // namespace HomeStories
