/*
 * Builds the scene's objects in code and hands a FlyWorld the references it works on at run time.
 * Build makes the camera and the world first, because the helpers for parrot, scenery and
 * interface fill in that world's fields. Distances have to agree between the helpers and FlyWorld:
 * each kind of scenery is spaced to fill one 60-unit loop, and the stars stand 7 apart. The back
 * button is tied to the world by the name "BackToChatty", which FlyWorld binds in Awake.
 */
#include "games/fly/FlyScene.h"

#include "character/CharacterBody.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/fly/FlyParrot.h"
#include "games/fly/FlyWorld.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using PlayerType = PlayerAniController::PlayerType;

namespace FlyScene {
namespace {
constexpr Color kSky = Color::Hex(0x8FD8FF);
// Must equal count times spacing for each kind of scenery: 3 grounds by 20, 6 hills by 10, 5
// clouds by 12. Otherwise a piece that comes round would leave a gap or overlap.
constexpr float kLoop = 60;   // the scenery comes round every 60 units

// The wings beat: both arms up and down, over and over.
AnimationClip Flap() {
    AnimationClip c;
    // The first and last keys are equal so the loop has no jump, and the arms turn by opposite
    // signs to mirror each other.
    c.Add("Body/ArmL", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.5f, -70}, {1, 0}});
    c.Add("Body/ArmR", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.5f, 70}, {1, 0}});
    return c;
}

GameObject& BuildParrot(Fly::FlyWorld& world) {
    GameObject& root = GameObject::Create("Parrot");
    root.transform().localPosition = {0, 2.5f, 0};
    // The turn and scale sit on a child, so the root that FlyParrot moves stays unrotated and
    // unscaled.
    GameObject& turned = GameObject::Create("Facing", &root.transform());
    turned.transform().SetLocalEulerAngles({0, -60, 0});  // on its way to the right, its face to the child
    turned.transform().localScale = {0.8f, 0.8f, 0.8f};
    GameObject& model = GameObject::Create("Model", &turned.transform());
    model.transform().localPosition = {0, -0.9f, 0};
    BodyParts parts = BuildBody(model, LookOf(PlayerType::ParrotCouple));
    auto& wings = model.AddComponent<Animation>();
    wings.AddClip(Flap(), "Flap", 0.45f, WrapMode::Loop);
    wings.Play("Flap");
    auto& parrot = root.AddComponent<Fly::FlyParrot>();
    parrot.wings = &wings;
    parrot.body = parts.body;
    auto& voice = root.AddComponent<AudioSource>();
    parrot.voice = &voice;
    parrot.flapClip = Loader::LoadAudio("Whoosh");
    world.parrot = &root;
    return root;
}

void BuildScenery(Fly::FlyWorld& world) {
    const Color greens[] = {Color::Hex(0x6CCB5F), Color::Hex(0x4FB34A), Color::Hex(0x8BD346)};
    for (int i = 0; i < 3; ++i) {
        // Centres at -10, 10 and 30 with a width of 20 join edge to edge from -20 to 40, and the
        // top lies at height 0.
        auto& ground = CreatePrimitive("Ground", PrimitiveType::Box, nullptr, {float(i) * 20 - 10, -0.5f, 6}, {20, 1, 30},
                                       greens[2]);
        world.scenery.push_back(&ground.gameObject());
    }
    for (int i = 0; i < 6; ++i) {
        float h = 2.5f + float(i % 3) * 1.2f;
        auto& hill = CreatePrimitive("Hill", PrimitiveType::Sphere, nullptr, {float(i) * 10 - 8, 0, 7 + float(i % 2) * 4},
                                     {8 + float(i % 2) * 4, 2 * h, 6}, greens[i % 2]);
        world.scenery.push_back(&hill.gameObject());
    }
    for (int i = 0; i < 5; ++i) {
        auto& cloud = CreatePrimitive("Cloud", PrimitiveType::Sphere, nullptr,
                                      {float(i) * 12 - 6, 5.5f + float(i % 2) * 1.3f, 4 + float(i % 3) * 2}, {2.6f, 1.1f, 1},
                                      Color::Hex(0xFFFFFF));
        // The puffs are children of the cloud, so only the cloud itself has to be in the scenery
        // list.
        CreatePrimitive("Puff", PrimitiveType::Sphere, &cloud.transform(), {0.35f, 0.35f, 0}, {0.6f, 0.9f, 1},
                        Color::Hex(0xFFFFFF));
        CreatePrimitive("Puff", PrimitiveType::Sphere, &cloud.transform(), {-0.3f, 0.25f, 0}, {0.5f, 0.8f, 1},
                        Color::Hex(0xF4FAFF));
        world.scenery.push_back(&cloud.gameObject());
    }
    world.sceneryLoop = kLoop;
    for (int i = 0; i < 5; ++i) {
        // Stars start at x 6, 13, 20, 27 and 34; the step of 7 must match kStarGap in
        // FlyWorld.cpp, which moves a star on by the whole row.
        auto& star = CreatePrimitive("Star", PrimitiveType::Box, nullptr, {6 + float(i) * 7, 2 + float(i % 3), 0},
                                     {0.5f, 0.5f, 0.5f}, Color::Hex(0xFFD23F));
        star.transform().SetLocalEulerAngles({0, 0, 45});
        world.stars.push_back(&star.gameObject());
    }
}

void BuildInterface(Fly::FlyWorld& world) {
    auto& canvas = ui::CreateCanvas("FlyUI", {1280, 720}, 5);
    GameWidgets::AddTopBar(canvas.transform(), world, "BackToChatty");
    world.StarLabel = &GameWidgets::AddCounter(canvas.transform(), "StarLabel", "Stars", {0, 300}, 44);
    auto& hint = MenuWidgets::AddLabel(canvas.transform(), "HintLabel", "Hold your finger up or down to fly!",
                                       {0.5f, 0}, {0, 50}, {900, 60}, 40);
    hint.bold = true;
    hint.color = MenuWidgets::Ink;
}
}  // namespace

void Build() {
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<Camera>();
    cam.fieldOfView = 45;
    cam.backgroundColor = kSky;
    CreatePrimitive("Sun", PrimitiveType::Sphere, &camera.transform(), {7, 5, 30}, {3, 3, 3}, Color::Hex(0xFFD23F));

    auto& worldObject = GameObject::Create("FlyWorld");
    auto& world = worldObject.AddComponent<Fly::FlyWorld>();
    world.cameraObject = &camera;
    auto& sounds = worldObject.AddComponent<AudioSource>();
    world.sounds = &sounds;
    world.starClip = Loader::LoadAudio("Coin");
    BuildParrot(world);
    BuildScenery(world);
    BuildInterface(world);
    // The place FlyWorld::LateUpdate works out for a parrot at x 0: 0 + 2.5, 3 + 0.5 and 0 - 11,
    // so the view does not jump at the start.
    camera.transform().localPosition = {2.5f, 3.5f, -11};

    auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
    music.clip = Loader::LoadAudio("FlyTune");
    music.loop = true;
    music.volume = 0.5f;
    music.playOnAwake = true;
    music.Play();
}

}  // namespace FlyScene
