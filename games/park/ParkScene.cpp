/*
 * Puts the whole park scene together, either with one walker followed at once or with several for
 * UIInitPlayers to handle. The camera rig comes first, then the UIThemePark object with its sounds
 * and panels, the ground, the walkers and the rest of the content. The order matters: the swing
 * needs the camera blend, the swing camera, the walkers and the object named "UIThemePark". The
 * parts are joined by plain pointers between scene objects, so these must live as long as their
 * users.
 */
#include "games/park/ParkScene.h"

#include <cmath>
#include <string>

#include "character/WalkAnimator.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/park/AddCoins.h"
#include "games/park/MixingCameraBlend.h"
#include "games/park/RandomBehavior2.h"
#include "games/park/ParkContent.h"
#include "games/park/PlayerMove.h"
#include "games/park/RotatingScript.h"
#include "games/park/ThemeEnterControl.h"
#include "games/park/UIThemePark.h"
#include "shell/MenuWidgets.h"
#include "shell/UIInitPlayers.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace ParkScene {

namespace {

using Park::Content::Part;

constexpr float kWalkerScale = 0.6f;   // the home's characters are 2.3 high; the park's 1.4

// The pointers don't own the walkers. `first` is the one the camera follows when there is no
// choice to make, and stays null for an empty list.
struct Walkers {
    std::vector<GameObject*> all;
    Park::PlayerMove* first = nullptr;
};

// One walker tagged "Player": body, animator, physics and steering.
Park::PlayerMove& BuildWalker(const std::string& name, PlayerType type, AudioSource& effects, GameObject& dust,
                              GameObject& puff) {
    GameObject& root = GameObject::Create(name);
    root.tag = "Player";
    root.layer = LayerMask::NameToLayer("PlayerAni");
    root.transform().localScale = Vector3::one() * kWalkerScale;
    // Now and then the idle turns into a tail wag or a look about, never the same twice running.
    static const auto chooser = std::make_shared<Park::RandomBehavior2>();
    // The static chooser is created once and shared by every walker built here, also across
    // visits, so it must not hold anything that belongs to a single walker or scene.
    WalkAnimator::BuildWalker(root, type, chooser);
    auto& body = root.AddComponent<Rigidbody>();
    // Without gravity the body doesn't fall by itself, so any rise or fall has to come from code.
    // Frozen rotation keeps a bump from tipping the walker over.
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = root.AddComponent<CapsuleCollider>();
    // These sizes are in the walker's unscaled space. Times 0.6 the capsule is 1.32 high with a
    // radius of 0.27, and its centre at half height puts its lower end at the feet.
    capsule.radius = 0.45f;
    capsule.height = 2.2f;
    capsule.center = {0, 1.1f, 0};
    // Slides along the ground and walls: the steering sets the speed, not friction.
    auto slippery = std::make_shared<PhysicMaterial>();
    slippery->dynamicFriction = slippery->staticFriction = 0;
    // Minimum makes the contact frictionless whatever the other surface is: against 0.6 it gives
    // 0, where an average would still leave 0.3.
    slippery->frictionCombine = PhysicMaterialCombine::Minimum;
    capsule.sharedMaterial = slippery;
    auto& move = root.AddComponent<Park::PlayerMove>();
    move.AudioSet = &effects;
    move.MoveClip = Loader::LoadAudio("ParkStep");
    move.JumpClip = Loader::LoadAudio("ParkJump");
    // The dust, the puff and the effects source are shared by all the walkers, not copied for
    // each.
    move.DustJump = &dust;
    move.DustDoubleJump = &puff;
    return move;
}

GameObject& Effect(const std::string& name, Color color, float size) {
    GameObject& g = GameObject::Create(name);
    auto& p = g.AddComponent<ParticleSystem>();
    // One short burst for each showing. The object starts inactive, so nothing is emitted until it
    // is switched on.
    p.loop = false;
    p.duration = 0.3f;
    p.startColor = color;
    p.startSize = size;
    p.startSpeed = 1.5f;
    g.SetActive(false);
    return g;
}

// What BuildCameraRig hands to the rest of the build. The pointers don't own anything; the objects
// belong to the scene.
struct Rig {
    Camera* camera = nullptr;
    VirtualCamera* follow = nullptr;   // behind the character
    GameObject* swing = nullptr;       // the swing's view, mixed in while swinging
    Park::MixingCameraBlend* blend = nullptr;
};

Rig BuildCameraRig() {
    Rig rig;
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    rig.camera = &eye.AddComponent<Camera>();
    rig.camera->fieldOfView = 55;
    rig.camera->backgroundColor = Color::Hex(0x8FD8FF);
    eye.transform().localPosition = {0, 1.3f, -4};
    eye.AddComponent<CameraBrain>();
    // The live camera is a mix of the follow camera and the swing's, all of the first at the start.
    GameObject& mixObject = GameObject::Create("CameraMix");
    auto& mix = mixObject.AddComponent<MixingCamera>();
    // All the weight lies on the first camera, in the units of MixingCameraBlend, so the full
    // share is kRange and not 1.
    mix.weight0 = Park::MixingCameraBlend::kRange;
    mix.weight1 = 0;
    rig.blend = &mixObject.AddComponent<Park::MixingCameraBlend>();
    rig.blend->vcam = &mix;
    // Created before the swing's camera so that it is the mix's first child and takes weight0. It
    // has no target yet; that is set once the walkers exist.
    GameObject& follow = GameObject::Create("FollowCamera", &mixObject.transform());
    rig.follow = &follow.AddComponent<VirtualCamera>();
    rig.follow->followOffset = UIInitPlayers::FollowOffset;
    rig.follow->trackedObjectOffset = UIInitPlayers::AimOffset;
    rig.follow->damping = {0.3f, 0.3f, 0.3f};
    rig.follow->aimDamping = 0.2f;
    rig.swing = &GameObject::Create("SwingCamera", &mixObject.transform());
    // The component must be there before BuildSwing runs, which looks it up to aim it at the seat.
    rig.swing->AddComponent<VirtualCamera>().aimDamping = 0.2f;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>().intensity = 1;
    return rig;
}

// The panels: the main one (coins, pause, home, the enter button), pause and ads.
void BuildInterface(Park::UIThemePark& park) {
    auto& canvas = ui::CreateCanvas("UI Root");
    Transform& c = canvas.transform();
    auto& main = ui::Create<ui::Widget>("MainPanel", canvas);
    main.Stretch();
    // The panel covers the whole screen, so it must let touches through; otherwise it would lie
    // between the child and the park.
    main.raycastTarget = false;
    Transform& m = main.transform();
    // The first pair is the anchor and the second the offset from it: {0, 1} with {110, -70} lies
    // 110 right of and 70 below the top left corner.
    AddCallButton(m, park, "ExitThemePark", "", "Home", {0, 1}, {110, -70}, {180, 100}, Berry);
    AddCallButton(m, park, "PauseGame", "", "II", {1, 1}, {-90, -70}, {120, 100}, Sky);
    auto& coinBox = ui::Create<ui::Panel>("CoinBox", m);
    coinBox.Place({0.5f, 1}, {0, -70}, {260, 90});
    coinBox.color = Paper;
    coinBox.raycastTarget = false;
    auto& coin = ui::Create<ui::Panel>("CoinIcon", coinBox);
    coin.Place({0, 0.5f}, {50, 0}, {60, 60});
    coin.color = Sun;
    coin.raycastTarget = false;
    park.CoinText = &AddLabel(coinBox.transform(), "CoinText", "0", {0.5f, 0.5f}, {30, 0}, {180, 80}, 56);
    park.CoinText->bold = true;
    // The 10 here and the amounts in the ads title are plain text. A change of price has to be
    // made in these captions as well.
    auto& enter = AddCallButton(m, park, "ClickEnter", "", "Ride! 10", {0.5f, 0}, {0, 190}, {300, 120}, Grass);
    enter.gameObject().SetActive(false);
    park.EnterButton = &enter.gameObject();
    park.MainPanel = &main.gameObject();

    auto& pause = AddModal(c, "PausePanel", {600, 360});
    AddLabel(pause.transform(), "PauseTitle", "Paused", {0.5f, 0.75f}, {0, 0}, {500, 90}, 64).bold = true;
    AddCallButton(pause.transform(), park, "ResumeGame", "", "Play", {0.5f, 0.3f}, {0, 0}, {260, 110}, Grass);
    // AddModal returns the inner panel, so its parent is handed over: switching that on or off
    // takes the whole modal with it.
    park.PausePanel = &pause.transform().parent()->gameObject();

    auto& ads = AddModal(c, "AdsPanel", {760, 420});
    AddLabel(ads.transform(), "AdsTitle", "Need 10 coins! Watch a video for 20?", {0.5f, 0.75f}, {0, 0}, {700, 90}, 40);
    AddCallButton(ads.transform(), park, "WatchAds", "", "Watch", {0.5f, 0.3f}, {-150, 0}, {260, 110}, Grass);
    AddCallButton(ads.transform(), park, "CancelAds", "", "No", {0.5f, 0.3f}, {150, 0}, {260, 110}, Berry);
    park.AdsPanel = &ads.transform().parent()->gameObject();
}

void BuildPark(const std::vector<std::pair<std::string, PlayerType>>& walkers, bool chosen) {
    Rig rig = BuildCameraRig();
    GameObject& ui = GameObject::Create("UIThemePark");
    auto& music = ui.AddComponent<AudioSource>();
    music.clip = Loader::LoadAudio("ParkMusic");
    music.loop = true;
    music.volume = 0.5f;
    music.playOnAwake = true;
    // The effects get a child object of their own, so a search for the AudioSource on
    // "UIThemePark" finds the music and the two can play apart.
    GameObject& fx = GameObject::Create("Effects", &ui.transform());
    auto& effects = fx.AddComponent<AudioSource>();
    auto& park = ui.AddComponent<Park::UIThemePark>();
    park.MusicSet = &music;
    park.AudioSet = &effects;
    park.ClickClip = Loader::LoadAudio("Click");
    park.CoinClip = Loader::LoadAudio("Coin");
    BuildInterface(park);

    Park::Content::BuildGrounds();
    GameObject& dust = Effect("DustJump", Color::Hex(0xE8D8B0), 0.25f);
    GameObject& puff = Effect("DustDoubleJump", Color::white(), 0.3f);
    Walkers w;
    for (const auto& [name, type] : walkers) {
        Park::PlayerMove& move = BuildWalker(name, type, effects, dust, puff);
        w.all.push_back(&move.gameObject());
        // Keeps the first walker in list order and leaves it alone after that.
        if (!w.first) w.first = &move;
    }
    if (chosen) {
        auto& init = GameObject::Create("UIInitPlayers").AddComponent<UIInitPlayers>();
        init.Animlas = w.all;
        init.IsMove = true;
        init.FollowRig = rig.follow;
        // Hidden only after they are fully built. They stay in the list, so BuildSwing can still
        // prepare their hands below.
        for (GameObject* g : w.all) g->SetActive(false);
    } else if (w.first) {
        // Without a choice the camera is bound here; in the other case it goes to UIInitPlayers as
        // FollowRig. An empty list leaves it without a target.
        rig.follow->SetFollow(&w.first->transform());
        rig.follow->SetLookAt(&w.first->transform());
    }
    Park::Content::BuildBalloons();
    Park::Content::BuildCoins();
    Park::Content::BuildPaidRides();
    Park::Content::BuildCar();
    Park::Content::BuildAnimals();
    Park::Content::BuildTapRides();
    Park::Content::BuildSwing(*rig.blend, *rig.swing, w.all);
    Park::Content::BuildTrampolines();
}

}  // namespace

// A single walker, active and followed from the start.
void Build() { BuildPark({{"Cat", PlayerType::Cat}}, false); }

// The same park with three walkers, all hidden at first and handed to UIInitPlayers. Not to be
// confused with Park::Content::BuildAnimals, which adds the wandering animals in both scenes.
void BuildAnimals() {
    BuildPark({{"Lion", PlayerType::ThreeLion}, {"Giraffe", PlayerType::ThreeGiraffe},
               {"Elephant", PlayerType::ThreeElephant}},
              true);
}

}  // namespace ParkScene
