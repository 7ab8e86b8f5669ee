/*
 * Puts the whole block-breaking scene together in code: first the board with its walls, paddle,
 * ball and blocks, then the manager, then the screens on one canvas. The manager has to exist
 * before the screens, because each screen builder ties its buttons to it and stores the addresses
 * of its panels in it. MakeBall() and MakeExtraBall() are also handed to components as factories
 * for later objects, so they rely on nothing local to the build. The solid boxes and the balls
 * from MakeBall() share one bouncy material.
 */
#include "games/breakout/BreakOutScene.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/breakout/Ball.h"
#include "games/breakout/Block.h"
#include "games/breakout/DropPowerUpOnHit.h"
#include "games/breakout/EmitParticlesOnHit.h"
#include "games/breakout/ExtraBall.h"
#include "games/breakout/GameBreakManager.h"
#include "games/breakout/Paddle.h"
#include "games/breakout/PlaySoundOnHit_Pitch.h"
#include "games/breakout/PlaySoundOnHit_Simple.h"
#include "games/common/GameWidgets.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using GameWidgets::AddCounter;

namespace GameBreak {
namespace {

constexpr Color kBoard = Color::Hex(0x4D5BD6);     // a bright blue floor
constexpr Color kOutside = Color::Hex(0x2E3A9E);
constexpr Color kWall = Color::Hex(0xFFF8E7);
constexpr Color kGold = Color::Hex(0xFFC300);
constexpr Color kRows[] = {Color::Hex(0xFF5A5F), Color::Hex(0xA66BFF), Color::Hex(0x8BD346), Color::Hex(0x2EC4B6),
                           Color::Hex(0xFF6FD8)};
// The board: x across, z up the screen.
constexpr float kWallX = 23;        // wall centres; their inner faces at ±22
constexpr float kTopWallZ = 14;     // inner face at 13
constexpr float kPaddleZ = -13;
constexpr float kBallZ = -11.4f;
constexpr int kColumns = 8;
// Blocks are 4.4 by 1.3, so these steps leave gaps of 0.6 across and 0.4 between rows. The lowest
// row lies at 11.2 - 4 * 1.7 = 4.4.
constexpr float kBlockStepX = 5, kBlockStepZ = 1.7f, kTopRowZ = 11.2f;


std::shared_ptr<PhysicMaterial> Bouncy() {
    // A weak pointer does not keep the material alive: it goes with its last owner, and the next
    // call makes a new one.
    static std::weak_ptr<PhysicMaterial> shared;
    if (auto m = shared.lock()) return m;
    auto m = std::make_shared<PhysicMaterial>();
    m->name = "Bouncy";
    m->bounciness = 1;
    m->dynamicFriction = m->staticFriction = 0;
    // Maximum bounce and minimum friction let these values win over another material in a contact,
    // so the ball meets full bounce and no friction.
    m->bounceCombine = PhysicMaterialCombine::Maximum;
    m->frictionCombine = PhysicMaterialCombine::Minimum;
    shared = m;
    return m;
}

BoxCollider& SolidBox(GameObject& g) {
    auto& box = g.AddComponent<BoxCollider>();
    box.sharedMaterial = Bouncy();
    return box;
}

GameObject& MakeBall() {
    auto& mesh = CreatePrimitive("Ball", PrimitiveType::Sphere, nullptr, {0, 0, kBallZ}, {1, 1, 1}, Color::white());
    GameObject& g = mesh.gameObject();
    g.tag = "Ball";
    auto& shape = g.AddComponent<SphereCollider>();
    shape.sharedMaterial = Bouncy();
    auto& body = g.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = 0;
    body.angularDrag = 0;
    body.collisionDetectionMode = CollisionDetectionMode::Continuous;  // at 30 a second it never passes a block
    // Height is frozen so that a bounce off an edge cannot lift the ball over blocks and walls,
    // and rotation so that it takes no spin.
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    // Added after the Rigidbody, which Ball::Awake() looks up.
    g.AddComponent<Ball>();
    return g;
}

GameObject& MakeExtraBall() {
    auto& mesh = CreatePrimitive("ExtraBall", PrimitiveType::Sphere, nullptr, {}, {1.4f, 1.4f, 1.4f},
                                 Color::Hex(0x7CFC6A));
    GameObject& g = mesh.gameObject();
    g.AddComponent<SphereCollider>().isTrigger = true;
    g.AddComponent<Rigidbody>().isKinematic = true;  // moved by its transform into the paddle's trigger
    g.AddComponent<AudioSource>();
    auto& power = g.AddComponent<ExtraBall>();
    power.Sound = Loader::LoadAudio("PowerUp");
    // The function serves as the prefab: each call makes a new ball at the start position, without
    // a velocity until it is launched.
    power.BallPrefab = MakeBall;
    return g;
}

// A wobble of the block's width and depth before it goes.
AnimationClip Woggle() {
    AnimationClip clip;
    // Width and depth move against each other, such as 1.2 by 0.8 at 0.25, and each curve ends
    // where it began.
    clip.Add("", AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {0.25f, 1.2f}, {0.5f, 0.85f}, {0.75f, 1.1f}, {1, 1}}));
    clip.Add("", AnimatedProperty::ScaleZ, AnimationCurve({{0, 1}, {0.25f, 0.8f}, {0.5f, 1.15f}, {0.75f, 0.9f}, {1, 1}}));
    clip.Add("", AnimatedProperty::RotationY, AnimationCurve({{0, 0}, {0.25f, 8}, {0.5f, -8}, {0.75f, 4}, {1, 0}}));
    return clip;
}

void BuildBlocks(const std::shared_ptr<AudioClip>& hit, const std::shared_ptr<AudioClip>& coin) {
    const int rows = int(std::size(kRows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Centred on 0: the columns run from (0 - 3.5) * 5 = -17.5 to 17.5, and with half a
            // block, 2.2, the outer edges at 19.7 stay inside the walls at 22.
            const float x = (float(c) - (kColumns - 1) / 2.f) * kBlockStepX;
            const float z = kTopRowZ - float(r) * kBlockStepZ;
            // Four gold blocks, mirrored left and right: columns 1 and 6 of row 1, columns 3 and 4
            // of row 3. Both rows are odd, so gold blocks always fall away.
            const bool gold = (r == 1 && (c == 1 || c == 6)) || (r == 3 && (c == 3 || c == 4));
            auto& mesh = CreatePrimitive("Block", PrimitiveType::Box, nullptr, {x, 0, z}, {4.4f, 1, 1.3f},
                                         gold ? kGold : kRows[r]);
            GameObject& g = mesh.gameObject();
            SolidBox(g);
            auto& block = g.AddComponent<Block>();
            block.FallDown = r % 2 == 1;  // every other row falls away
            auto& animation = g.AddComponent<Animation>();
            // Block::Hit() asks for the clip's length by this name, so both must change together.
            animation.AddClip(Woggle(), "Woggle", 0.3f);
            animation.playAutomatically = false;
            g.AddComponent<AudioSource>();
            g.AddComponent<PlaySoundOnHit_Pitch>().Sound = hit;
            if (gold) {
                g.AddComponent<DropPowerUpOnHit>().effect_obj = MakeExtraBall;
                g.AddComponent<PlaySoundOnHit_Simple>().Sound = coin;
            }
        }
}

void BuildBoard() {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 30, 0};
    cameraObject.transform().SetEulerAngles({90, 0, 0});  // straight down: x across, z up the screen
    auto& camera = cameraObject.AddComponent<Camera>();
    // At height 30 this angle covers 30 * tan(30 degrees) = 17.3 to each side of the centre at y =
    // 0, enough for the top wall at 14 and the paddle at -13.
    camera.fieldOfView = 60;
    camera.backgroundColor = kOutside;

    CreatePrimitive("Board", PrimitiveType::Box, nullptr, {0, -1, 0}, {2 * kWallX, 1, 2 * kTopWallZ + 8}, kBoard);

    auto wallSound = Loader::LoadAudio("Tock");
    // The lower end has no wall. The top wall is 48 wide, from -24 to 24, so it closes the corners
    // over the side walls, whose outer faces are at 23 + 1 = 24.
    const struct {
        const char* name;
        Vector3 at, size;
    } walls[] = {{"WallLeft", {-kWallX, 0, 0}, {2, 2, 40}},
                 {"WallRight", {kWallX, 0, 0}, {2, 2, 40}},
                 {"WallTop", {0, 0, kTopWallZ}, {2 * kWallX + 2, 2, 2}}};
    for (const auto& w : walls) {
        GameObject& g = CreatePrimitive(w.name, PrimitiveType::Box, nullptr, w.at, w.size, kWall).gameObject();
        SolidBox(g);
        g.AddComponent<AudioSource>();
        g.AddComponent<PlaySoundOnHit_Simple>().Sound = wallSound;
    }
    // Below the paddle: a ball that gets here is out.
    GameObject& bottom = GameObject::Create("Bottom");
    // The box spans z from -19.5 to -17.5 and is 80 wide, well past both side walls, so a falling
    // ball cannot pass beside it. Ball::OnTriggerEnter() knows it by its name.
    bottom.transform().localPosition = {0, 0, -18.5f};
    bottom.transform().localScale = {80, 4, 2};
    bottom.AddComponent<BoxCollider>().isTrigger = true;

    auto& paddleMesh = CreatePrimitive("Paddle", PrimitiveType::Box, nullptr, {0, 0, kPaddleZ}, {5, 1, 1},
                                       Color::Hex(0xFFD23F));
    GameObject& paddle = paddleMesh.gameObject();
    // Two boxes on one object: this one stops the ball, and the trigger after it reaches from 1
    // below the centre to 2 above (0.5 plus or minus 1.5), so it meets power-ups before the solid
    // face does.
    SolidBox(paddle);
    auto& catcher = paddle.AddComponent<BoxCollider>();  // the trigger "Paddle" that catches power-ups
    catcher.isTrigger = true;
    catcher.size = {1.1f, 1, 3};
    catcher.center = {0, 0, 0.5f};
    // Kinematic, so the ball's hits do not push the paddle.
    paddle.AddComponent<Rigidbody>().isKinematic = true;
    paddle.AddComponent<Paddle>();
    auto& sparks = paddle.AddComponent<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.loop = false;
    sparks.emissionRate = 0;
    sparks.startLifetime = 0.4f;
    sparks.startSpeed = 8;
    sparks.startSize = 0.35f;
    sparks.startColor = Color::Hex(0xFFF3A0);
    paddle.AddComponent<EmitParticlesOnHit>();
    paddle.AddComponent<AudioSource>();
    paddle.AddComponent<PlaySoundOnHit_Simple>().Sound = Loader::LoadAudio("Bounce");

    MakeBall();
    BuildBlocks(Loader::LoadAudio("BrickHit"), Loader::LoadAudio("Coin"));
}

void BuildPlayScreen(Transform& root, GameBreakManager& game) {
    auto& main = ui::Create<ui::Panel>("_objmain", root);
    main.Stretch();
    main.color = Color::clear();
    main.raycastTarget = false;  // presses go on to the board
    auto& bar = GameWidgets::AddTopBar(main.transform(), game, "ButtonIsExitGame");
    Transform& t = bar.transform();
    game.label_score = &AddCounter(t, "label_score", "Score", {-200, -14}, 40);
    game.label_best_score = &AddCounter(t, "label_best_score", "Best", {0, -14}, 40);
    game.label_coin = &AddCounter(t, "label_coin", "Coins", {200, -14}, 40);
    game.label_coin->color = Color::Hex(0xE08E00);
    game._objmain = &main.gameObject();
}

void BuildResultScreen(Transform& root, GameBreakManager& game) {
    Transform& box = AddModal(root, "_objresult", {640, 400}).transform();
    // The box is 400 high, so its top edge lies at -110 + 200 = 90, the same as that of
    // FeedbackText (40 + 50): the message fits in the box above the counters.
    box.gameObject().GetComponent<ui::Widget>()->anchoredPosition = {0, -110};
    game.win_you_score = &AddCounter(box, "win_you_score", "Score", {-200, 20}, 60);
    game.win_you_coin = &AddCounter(box, "win_you_coin", "Coins", {0, 20}, 60);
    game.win_you_coin->color = Color::Hex(0xE08E00);
    game.win_best_score = &AddCounter(box, "win_best_score", "Best", {200, 20}, 60);
    // The third argument names what the press calls on the manager; it is plain text, so a rename
    // there must be repeated here.
    AddCallButton(box, game, "Restart", "", "Play again", {0.5f, 0.5f}, {-140, -120}, {250, 100}, Grass);
    AddCallButton(box, game, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {140, -120}, {250, 100}, Sky);
    // The manager gets the box's parent, so switching that object takes the box along with what
    // AddModal() put around it.
    game._objresult = &box.parent()->gameObject();
}

void BuildConfirmation(Transform& root, GameBreakManager& game) {
    Transform& box = AddModal(root, "_objissure", {620, 360}).transform();
    AddLabel(box, "Title", "Leave the game?", {0.5f, 0.5f}, {0, 90}, {580, 90}, 60).bold = true;
    AddCallButton(box, game, "ButtonYes", "", "Yes", {0.5f, 0.5f}, {-140, -80}, {240, 110}, Grass);
    AddCallButton(box, game, "ButtonNo", "", "No", {0.5f, 0.5f}, {140, -80}, {240, 110}, Berry);
    game._objissure = &box.parent()->gameObject();
}

}  // namespace
}  // namespace GameBreak

namespace BreakOutScene {

void Build() {
    using namespace GameBreak;
    BuildBoard();

    auto& controllerObject = GameObject::Create("GameBreakManager");
    controllerObject.AddComponent<AudioSource>();
    auto& game = controllerObject.AddComponent<GameBreakManager>();
    game.GameNotStartedText = "Tap to start!";
    game.GameCompletedText = "You did it!";
    game.GameFailedText = "Oh no, the ball is gone!";
    game.StartSound = Loader::LoadAudio("BreakStart");
    game.FailedSound = Loader::LoadAudio("UhOh");
    game.ClickSound = Loader::LoadAudio("Click");

    auto& canvas = ui::CreateCanvas("UI Root");
    BuildPlayScreen(canvas.transform(), game);
    BuildResultScreen(canvas.transform(), game);
    // Over the board and over the result box: what the run says now.
    auto& feedback = AddLabel(canvas.transform(), "FeedbackText", "", {0.5f, 0.5f}, {0, 40}, {1100, 100}, 64);
    feedback.bold = true;
    game.FeedbackText = &feedback;
    // Built last, so that it lies over the result box and the message.
    BuildConfirmation(canvas.transform(), game);
}

}  // namespace BreakOutScene
