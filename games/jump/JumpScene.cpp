/*
 * Assembles the scene in code: the services first, then the manager, the starting platform with
 * the character, the camera and finally the panels. Objects are linked by references and plain
 * pointers as they come into being, so each part follows the ones it points to. Rows, platforms,
 * coins and sparkles are not made by Build itself: their Make functions are handed over as
 * templates.
 */
#include "games/jump/JumpScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/jump/CameraController.h"
#include "games/jump/CoinManager.h"
#include "games/jump/FirstPlaneController.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/GoldController.h"
#include "games/jump/PlaneController.h"
#include "games/jump/PlayerController.h"
#include "games/jump/ScoreManager.h"
#include "games/jump/SoundManager.h"
#include "games/jump/SpawnerController.h"
#include "games/jump/UIManager.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using GameWidgets::AddCounter;

namespace GameJump {
namespace {

constexpr Color kSky = Color::Hex(0x9BE3FF);
constexpr Color kFur = Color::Hex(0xFFA552);
constexpr Color kFurLight = Color::Hex(0xFFE0B8);
constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kStart = Color::Hex(0xFFFFFF);
// One colour per platform kind: One, Two, Three.
constexpr Color kPlaneColors[] = {Color::Hex(0x8BD346), Color::Hex(0x4FA8FF), Color::Hex(0xFF6F91)};
// Centred on the block's origin, so the top is half of 1, or 0.5, above it. BuildPlayer puts the
// feet at that 0.5, and the two must change together.
const Vector3 kSlab{3, 1, 2.2f};  // a platform's size


// A platform block: the object itself is the block's unscaled middle (what the
// camera is asked about), its slab a child, so whatever rides it keeps its size.
GameObject& Block(const std::string& name, Color color) {
    auto& g = GameObject::Create(name);
    g.tag = "Plane";
    g.AddComponent<MeshRenderer>().color = color;
    CreatePrimitive("Slab", PrimitiveType::Box, &g.transform(), {}, kSlab, color);
    // On the tagged root rather than the slab, because the landing ray checks the tag and looks
    // for a PlaneController on the object it hits.
    g.AddComponent<BoxCollider>().size = kSlab;
    return g;
}

GameObject& MakePlane(PlaneType type) {
    // The enum value picks both name and colour: Three is 2, so it becomes "Plane3" with
    // kPlaneColors[2], and its landing scores 3. A new kind needs its own entry in the colour
    // table.
    GameObject& g = Block("Plane" + std::to_string(int(type) + 1), kPlaneColors[int(type)]);
    g.AddComponent<PlaneController>().type = type;
    return g;
}

GameObject& MakeRow() {
    auto& g = GameObject::Create("Spawner");
    g.AddComponent<SpawnerController>();
    return g;
}

GameObject& MakeCoin() {
    auto& coin = CreatePrimitive("Gold", PrimitiveType::Cylinder, nullptr, {}, {0.9f, 0.12f, 0.9f}, kGold);
    GameObject& g = coin.gameObject();
    auto& trigger = g.AddComponent<SphereCollider>();
    // A trigger reports the touch without blocking the character. The landing ray ignores
    // triggers, so a coin floating over a platform is not taken for the ground.
    trigger.isTrigger = true;
    g.AddComponent<GoldController>();
    return g;
}

// One burst of 14 particles with no steady emission. It does not play on waking because
// GoldController first moves it to the coin and turns it, then calls Play.
GameObject& MakeSparkle() {
    auto& g = GameObject::Create("CoinSparkle");
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.loop = false;
    ps.playOnAwake = false;
    ps.duration = 0.2f;
    ps.burst = 14;
    ps.emissionRate = 0;
    ps.startLifetime = 0.6f;
    ps.startSpeed = 3;
    ps.startSize = 0.25f;
    ps.startColor = kGold;
    return g;
}

// The cat, its feet at its object's origin, facing the way it hops.
void AddCat(Transform& model) {
    // The parts hang under the model node, not the player object, so the hop's squash deforms the
    // cat while the collider on the player keeps its size.
    CreatePrimitive("Body", PrimitiveType::Sphere, &model, {0, 0.55f, 0}, {0.9f, 0.85f, 1.1f}, kFur);
    CreatePrimitive("Belly", PrimitiveType::Sphere, &model, {0, 0.5f, 0.2f}, {0.6f, 0.6f, 0.8f}, kFurLight);
    CreatePrimitive("Head", PrimitiveType::Sphere, &model, {0, 1.25f, 0.3f}, {0.8f, 0.75f, 0.75f}, kFur);
    auto& earL = CreatePrimitive("EarLeft", PrimitiveType::Box, &model, {-0.24f, 1.6f, 0.3f}, {0.22f, 0.22f, 0.1f}, kFur);
    earL.transform().SetLocalEulerAngles({0, 0, 45});
    auto& earR = CreatePrimitive("EarRight", PrimitiveType::Box, &model, {0.24f, 1.6f, 0.3f}, {0.22f, 0.22f, 0.1f}, kFur);
    earR.transform().SetLocalEulerAngles({0, 0, 45});
    auto& tail = CreatePrimitive("Tail", PrimitiveType::Cylinder, &model, {0, 0.85f, -0.6f}, {0.14f, 0.35f, 0.14f}, kFur);
    tail.transform().SetLocalEulerAngles({-35, 0, 0});
    CreatePrimitive("EyeLeft", PrimitiveType::Sphere, &model, {-0.17f, 1.32f, 0.64f}, {0.12f, 0.14f, 0.08f}, Ink);
    CreatePrimitive("EyeRight", PrimitiveType::Sphere, &model, {0.17f, 1.32f, 0.64f}, {0.12f, 0.14f, 0.08f}, Ink);
    CreatePrimitive("Nose", PrimitiveType::Sphere, &model, {0, 1.18f, 0.68f}, {0.1f, 0.08f, 0.08f}, Berry);
}

// The hop: up and down again with a squash at both ends; the landing comes at its end.
void AddHop(GameObject& player, const std::string& clipName) {
    AnimationClip hop;
    // The curves address the child "Model", so only the cat's figure rises and squashes.
    // PlayerController::Update carries the player object itself along a straight line, and the two
    // together make the arc.
    hop.Add("Model", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.5f, 1.3f}, {1, 0}}));
    hop.Add("Model", AnimatedProperty::ScaleY, AnimationCurve({{0, 0.8f}, {0.25f, 1.15f}, {0.8f, 1}, {1, 0.85f}}));
    auto& anim = player.AddComponent<Animation>();
    anim.playAutomatically = false;
    // The event sits at the curves' last key, 1, and reaches the handler bound under the same
    // text. When PlayerController has an Animation, this event is what ends the hop.
    anim.AddClip(std::move(hop), clipName, 0.4f).Event(1, "Landing");
}

PlayerController& BuildPlayer(GameJumpManager& manager) {
    auto& g = GameObject::Create("Player");
    g.tag = "Player";
    g.layer = LayerMask::NameToLayer("Ignore Raycast");  // its own landing ray passes through it
    g.transform().localPosition = {0, 0.5f, 0};          // its feet on the starting platform
    AddCat(GameObject::Create("Model", &g.transform()).transform());
    auto& box = g.AddComponent<BoxCollider>();
    // Half of the 1.8 height, which puts the bottom of the box at 0, level with the feet.
    box.center = {0, 0.9f, 0};
    box.size = {0.9f, 1.8f, 0.9f};
    auto& body = g.AddComponent<Rigidbody>();
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& player = g.AddComponent<PlayerController>();
    player.manager = &manager;
    player.particle = MakeSparkle;
    AddHop(g, player.playerJump);
    return player;
}

void BuildStartPanel(Transform& root, UIManager& ui) {
    auto& panel = ui::Create<ui::Panel>("panelpause", root);
    panel.Stretch();
    panel.color = {1, 1, 1, 0.35f};
    AddLabel(panel.transform(), "Title", "Hop, Cat, Hop!", {0.5f, 0.72f}, {0, 0}, {1000, 120}, 88).bold = true;
    AddLabel(panel.transform(), "Hint", "Tap to hop onto the moving blocks", {0.5f, 0.6f}, {0, 0}, {1000, 60}, 40);
    // Buttons name their handler as text on the given component, so the spelling here must agree
    // with it.
    AddCallButton(panel.transform(), ui, "HandlePlayButton", "", "Play", {0.5f, 0.4f}, {0, 0}, {340, 140}, Grass);
    AddCallButton(panel.transform(), ui, "BackTOSelectGameScene", "", "Back", {0, 0}, {130, 80}, {200, 96}, Sky);
    ui.panelpause = &panel.gameObject();
    panel.gameObject().SetActive(false);  // until the rows are built
}

void BuildMainPanel(Transform& root, UIManager& ui) {
    auto& panel = ui::Create<ui::Panel>("panelmain", root);
    panel.Stretch();
    panel.color = Color::clear();
    panel.raycastTarget = false;  // taps go on to the game
    auto& bar = GameWidgets::AddTopBar(panel.transform(), ui, "BackTOSelectGameScene");
    Transform& t = bar.transform();
    ui.score = &AddCounter(t, "score", "Score", {-200, -14}, 44);
    ui.bestScore = &AddCounter(t, "bestScore", "Best", {0, -14}, 44);
    ui.gold = &AddCounter(t, "gold", "Coins", {200, -14}, 44);
    ui.gold->color = Color::Hex(0xE08E00);
    AddCallButton(t, ui, "GameMainClose", "", "End", {1, 0.5f}, {-90, 0}, {150, 76}, Berry);
    ui.panelmain = &panel.gameObject();
    panel.gameObject().SetActive(false);
}

void BuildGameOverPanel(Transform& root, UIManager& ui) {
    Transform& box = AddModal(root, "panelgameover", {640, 480}).transform();
    AddLabel(box, "Title", "Splash! Well hopped!", {0.5f, 0.5f}, {0, 170}, {620, 90}, 56).bold = true;
    ui.youscore = &AddCounter(box, "youscore", "Score", {-120, 10}, 64);
    ui.youcoin = &AddCounter(box, "youcoin", "Coins", {120, 10}, 64);
    ui.youcoin->color = Color::Hex(0xE08E00);
    AddCallButton(box, ui, "GameMainRestart", "", "Play again", {0.5f, 0.5f}, {-140, -150}, {250, 100}, Grass);
    AddCallButton(box, ui, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {140, -150}, {250, 100}, Sky);
    // AddModal returns the inner box. Its parent is kept as the panel, so that switching it takes
    // the box and everything around it together.
    ui.panelgameover = &box.parent()->gameObject();
}

}  // namespace
}  // namespace GameJump

namespace JumpScene {

using namespace GameJump;

void Build() {
    // Other components reach the services through a static Instance and skip one that is absent
    // without complaint: with no ScoreManager, for example, a landing still works but scores
    // nothing.
    auto& services = GameObject::Create("Services");
    auto& sounds = GameObject::Create("SoundManager", &services.transform()).AddComponent<SoundManager>();
    sounds.button = Loader::LoadAudio("Click");
    sounds.hitItem = Loader::LoadAudio("Coin");
    sounds.jump = Loader::LoadAudio("Hop");
    sounds.gameOver = Loader::LoadAudio("GameOver");
    sounds.tick = Loader::LoadAudio("Land");
    GameObject::Create("ScoreManager", &services.transform()).AddComponent<ScoreManager>();
    GameObject::Create("CoinManager", &services.transform()).AddComponent<CoinManager>();

    auto& managerObject = GameObject::Create("GameJumpManager");
    // Platforms and coins look the manager up by this tag in their Awake, so it has to be set
    // before the first of them is made.
    managerObject.tag = "GameManager";
    auto& manager = managerObject.AddComponent<GameJumpManager>();
    manager.reuseObjects = true;
    // A platform takes a coin when its random draw is at most this, so about one start in five
    // brings one. A platform still carrying a coin does not draw.
    manager.goldFrequency = 0.2f;
    manager.spawnerPrefab = MakeRow;
    manager.gold = MakeCoin;
    manager.planes = {[]() -> GameObject& { return MakePlane(PlaneType::One); },
                      []() -> GameObject& { return MakePlane(PlaneType::Two); },
                      []() -> GameObject& { return MakePlane(PlaneType::Three); }};

    // Tagged as a platform but given no PlaneController, so it neither dips nor scores.
    GameObject& first = Block("FirstPlane", kStart);
    PlayerController& player = BuildPlayer(manager);
    first.AddComponent<FirstPlaneController>().playerController = &player;
    manager.firstPlane = &first;
    manager.playerController = &player;

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 10, -8};
    cameraObject.transform().LookAt({0, 0, 5});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 55;
    camera.backgroundColor = kSky;
    auto& follow = cameraObject.AddComponent<GameJump::CameraController>();
    follow.parentPlayer = &player.transform();
    follow.manager = &manager;
    // This is a copy, while PlayerController::Hop reads the manager's value at each hop. Code that
    // changes the distance later has to keep the two equal.
    follow.jumpDistance = manager.jumpDistance;

    auto& canvas = ui::CreateCanvas("UI Root");
    auto& ui = GameObject::Create("UIManager", &canvas.transform()).AddComponent<UIManager>();
    ui.manager = &manager;
    manager.uiManager = &ui;
    BuildStartPanel(canvas.transform(), ui);
    BuildMainPanel(canvas.transform(), ui);
    // The sound switch stays in its corner on every panel.
    AddCallButton(canvas.transform(), sounds, "ToggleMute", "", "Sound", {1, 0}, {-130, 80}, {200, 96}, Sun);
    BuildGameOverPanel(canvas.transform(), ui);
}

}  // namespace JumpScene
