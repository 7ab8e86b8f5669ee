/*
 * Builds the flight scene in code and hands the controller pointers to the parts it drives. Build
 * makes the sky, sounds and lights, then the camera rig and the controller, then the bird and the
 * ring, and last the panels. The order matters: the helpers write into the controller they are
 * given, the bird needs the rig, and the play screen needs the ring that AddRing stored. Buttons
 * are tied to the controller by method name. Several parts that appear later are built switched
 * off, and the controller's Start chooses what shows first.
 */
#include "games/skyflight/SFGGameScene.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/skyflight/SFGGameController.h"
#include "games/skyflight/SFGModels.h"
#include "games/skyflight/SFGPlayerControls.h"
#include "games/skyflight/SFGPlaySound.h"
#include "games/skyflight/SFGRing.h"
#include "games/skyflight/SFGSceneParts.h"
#include "games/skyflight/SFGTimesOfDay.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;
using namespace SkyFlightGame;
using SFGSceneParts::Sound;

namespace {
// The controller starts with 5 lives of its own; fewer icons here would leave lives that cannot be
// seen.
constexpr int kLives = 5;
constexpr int kTiles = 3;
constexpr Vector3 kBirdStart{0, 8, 0};
constexpr Color kArrow = Color::Hex(0xFF8A00);

// The sky at three times of day, each with its own sun.
void AddTimesOfDay() {
    struct DayTime {
        const char* name;
        Vector3 sun;
        float intensity;
        unsigned sky, fog;
    };
    const DayTime times[] = {
        {"Light_Morning", {30, 60, 0}, 0.9f, 0xA8E0FF, 0xE3F4FF},
        {"Light_Day", {55, -30, 0}, 1.1f, 0x7FD3FF, 0xCDEBFF},
        {"Light_Evening", {15, -70, 0}, 0.8f, 0xFFB58A, 0xFFD9C2},
    };
    auto& holder = GameObject::Create("SFGTimesOfDay");
    auto& day = holder.AddComponent<SFGTimesOfDay>();
    for (const DayTime& t : times) {
        auto& light = GameObject::Create(t.name, &holder.transform());
        light.transform().SetLocalEulerAngles(t.sun);
        light.AddComponent<Light>().intensity = t.intensity;
        // All three begin switched off, each kept with its colours in timesOfDay, so that the suns
        // do not light the scene together.
        light.SetActive(false);
        day.timesOfDay.push_back({&light, Color::Hex(t.sky), Color::Hex(t.fog)});
    }
}

// The tutorial's arrow, a little in front of the camera, pointing left until turned.
Transform& AddGuideArrow(Transform& camera) {
    auto& arrow = GameObject::Create("GuideArrow", &camera);
    arrow.transform().localPosition = {0, 0.6f, 4};
    arrow.transform().localScale = {0.75f, 0.75f, 0.75f};
    Transform& t = arrow.transform();
    CreatePrimitive("Shaft", PrimitiveType::Box, &t, {0.25f, 0, 0}, {1.1f, 0.22f, 0.05f}, kArrow);
    // The two head pieces are tilted opposite ways and meet at the tip. Half of 0.6 at 40 degrees
    // reaches 0.23 sideways, so both left ends come to about x = -0.38 - 0.23 = -0.61, near y = 0.
    CreatePrimitive("HeadUp", PrimitiveType::Box, &t, {-0.38f, 0.17f, 0}, {0.6f, 0.22f, 0.05f}, kArrow)
        .transform().SetLocalEulerAngles({0, 0, 40});
    CreatePrimitive("HeadDown", PrimitiveType::Box, &t, {-0.38f, -0.17f, 0}, {0.6f, 0.22f, 0.05f}, kArrow)
        .transform().SetLocalEulerAngles({0, 0, -40});
    arrow.SetActive(false);
    return t;
}

SFGPlayerControls& AddBird(SFGGameController& game, Transform& rig) {
    GameObject& bird = SFGModels::Bird("SFGPlayerControls", kBirdStart);
    auto& body = bird.AddComponent<Rigidbody>();
    // Kinematic and without gravity, the body is moved by code alone; otherwise physics would pull
    // the bird down and work against the controller's clamping.
    body.isKinematic = true;
    body.useGravity = false;
    bird.AddComponent<SphereCollider>().radius = 1;
    auto& controls = bird.AddComponent<SFGPlayerControls>();
    controls.cameraObject = &rig;
    controls.limbsThatTurn = {bird.transform().Find("Head"), bird.transform().Find("Tail")};
    auto& puff = GameObject::Create("DeathEffect", &bird.transform());
    // Six feathers in two rows of three. For i = 4, x is (1 - 1) * 0.9 = 0, y is 1 * 0.8 + 0.6 =
    // 1.4 and z is -0.3; even and odd ones alternate in depth.
    for (int i = 0; i < 6; ++i)
        CreatePrimitive("Feather", PrimitiveType::Sphere, &puff.transform(),
                        {float(i % 3 - 1) * 0.9f, float(i / 3) * 0.8f + 0.6f, float(i % 2) * 0.6f - 0.3f},
                        {0.35f, 0.12f, 0.6f}, Color::Hex(0xFFF1D6));
    auto& fall = puff.AddComponent<SFGPlaySound>();
    fall.sound = Sound("Ouch");
    fall.playOnStart = true;
    puff.SetActive(false);
    controls.deathEffect = &puff;
    game.playerObject = &controls;
    return controls;
}

void AddRing(SFGGameController& game, AudioSource& sound) {
    GameObject& ring = SFGModels::Ring({0, kBirdStart.y, 40});
    auto& r = ring.AddComponent<SFGRing>();
    r.sound = Sound("SFGRingPass");
    r.SoundSet = &sound;
    // The ring model must have a RingEdge child, as the result of Find is dereferenced right here.
    r.ringEdges = &ring.transform().Find("RingEdge")->gameObject();
    ring.SetActive(false);  // shown when the rings begin
    game.ringObject = &r;
    game.SFGRingObj = &ring;
}

// A message in the middle of the screen that shows for a moment and lets touches through.
GameObject& AddFlash(Transform& root, const std::string& name, const std::string& text, Color tint,
                     const std::string& sound) {
    auto& panel = ui::Create<ui::Panel>(name, root);
    panel.Stretch();
    panel.color = tint;
    panel.raycastTarget = false;
    AddLabel(panel.transform(), "Text", text, {0.5f, 0.5f}, {0, 120}, {800, 140}, 110).bold = true;
    // The sound sits on the panel itself, which starts switched off, so it is not heard before the
    // panel is first shown.
    auto& play = panel.gameObject().AddComponent<SFGPlaySound>();
    play.sound = Sound(sound);
    play.playOnStart = true;
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

void BuildPlayScreen(Transform& root, SFGGameController& game, SFGRing& ring) {
    auto& main = ui::Create<ui::Panel>("gameCanvas", root);
    main.Stretch();
    main.color = Color::clear();
    main.raycastTarget = false;  // presses go on to the steering
    Transform& t = main.transform();
    AddCallButton(t, game, "Exit", "", "Home", {0, 1}, {100, -60}, {170, 90}, Berry);
    AddCallButton(t, game, "Pause", "", "Pause", {1, 1}, {-100, -60}, {170, 90}, Sun);
    SFGSceneParts::AddSoundButton(t, {1, 1}, {-260, -60});
    for (int i = 0; i < kLives; ++i) {
        auto& heart = ui::Create<ui::Image>("Life_" + std::to_string(i), t);
        // Taking off 2 centres the row: the five hearts stand at -160, -80, 0, 80 and 160. They
        // are listed from left to right, so ShowLives takes them away from the right.
        heart.Place({0.5f, 1}, {float(i - kLives / 2) * 80.f, -60}, {70, 70});
        heart.sprite = "SFGHeart";
        heart.raycastTarget = false;
        game.Lives.push_back(&heart.gameObject());
    }
    auto& guide = AddLabel(t, "GuideLabel", "", {0.5f, 0.5f}, {0, -220}, {1100, 110}, 56);
    guide.bold = true;
    guide.color = Ink;
    guide.gameObject().SetActive(false);
    game.GuideLabel = &guide;
    // One text per GuideIndex, in the order left, right, up, down that FollowTutorial tests.
    game.GuideString = {"Hold your finger on the left to fly left", "Now hold it on the right to fly right",
                        "Hold it up high to climb", "Hold it down low to dive"};
    // Both flashes lie inside gameCanvas, so they disappear with it. The miss flash is handed to
    // the ring, not to the controller.
    game.collisionCanvas = &AddFlash(t, "collisionCanvas", "Bump!", {1, 0.2f, 0.2f, 0.35f}, "Boing");
    ring.missEffect = &AddFlash(t, "missEffect", "Missed!", Color::clear(), "UhOh");
    game.gameCanvas = &main.gameObject();
}

void BuildPauseScreen(Transform& root, SFGGameController& game) {
    Transform& box = AddModal(root, "pauseCanvas", {640, 460}).transform();
    AddLabel(box, "Title", "Paused", {0.5f, 0.5f}, {0, 160}, {600, 90}, 64).bold = true;
    AddCallButton(box, game, "Unpause", "", "Fly on", {0.5f, 0.5f}, {0, 40}, {420, 100}, Grass);
    AddCallButton(box, game, "Restart", "", "Again", {0.5f, 0.5f}, {-150, -90}, {260, 100}, Sun);
    auto& menu = AddCallButton(box, game, "MainMenu", "", "Menu", {0.5f, 0.5f}, {150, -90}, {260, 100}, Sky);
    // MainMenu plays no click of its own, unlike Unpause and Restart, so this button carries one.
    menu.gameObject().AddComponent<SFGPlaySound>().sound = Sound("Click");
    // The controller gets the parent of the box, which is the whole modal; switching only the box
    // would leave the rest of it as it was.
    game.pauseCanvas = &box.parent()->gameObject();
}

void BuildContinueOffer(Transform& root, SFGGameController& game) {
    Transform& box = AddModal(root, "getLifePanel", {700, 440}).transform();
    AddLabel(box, "Title", "Out of lives!", {0.5f, 0.5f}, {0, 140}, {640, 90}, 64).bold = true;
    // The buttons have their own clear panel, so that the callback in GetLife can hide both at
    // once and leave the title and the box for the countdown.
    auto& buttons = ui::Create<ui::Panel>("getLifeBox", box);
    buttons.Stretch();
    buttons.color = Color::clear();
    buttons.raycastTarget = false;
    AddCallButton(buttons.transform(), game, "GetLife", "", "Watch an ad: fly on", {0.5f, 0.5f}, {0, 10}, {560, 100},
                  Grass);
    AddCallButton(buttons.transform(), game, "Cancel", "", "No, thanks", {0.5f, 0.5f}, {0, -120}, {360, 100}, Berry);
    // The countdown sits at y -40, between the buttons at 10 and -120 and overlapping both, so it
    // starts switched off and is shown when they are hidden.
    auto& seconds = AddLabel(box, "SecondsLabel", "", {0.5f, 0.5f}, {0, -40}, {640, 100}, 56);
    seconds.bold = true;
    seconds.gameObject().SetActive(false);
    game.getLifeBox = &buttons.gameObject();
    game.SecondsLabel = &seconds;
    game.getLifePanel = &box.parent()->gameObject();
}

void BuildResultScreen(Transform& root, SFGGameController& game) {
    Transform& box = AddModal(root, "gameOverCanvas", {760, 520}).transform();
    AddLabel(box, "Title", "Well flown!", {0.5f, 0.5f}, {0, 190}, {700, 90}, 64).bold = true;
    const struct {
        const char* name;
        const char* caption;
        float x;
        // A pointer to member lets one loop make the three counters and fill the matching
        // controller field for each.
        ui::Label* SFGGameController::*field;
    } counters[] = {
        {"ScoreLabel", "Rings", -240, &SFGGameController::ScoreLabel},
        {"HighScoerLabel", "Best", 0, &SFGGameController::HighScoerLabel},
        {"CoinLabel", "Coins", 240, &SFGGameController::CoinLabel},
    };
    for (const auto& c : counters) {
        AddLabel(box, std::string(c.name) + "Caption", c.caption, {0.5f, 0.5f}, {c.x, 90}, {220, 50}, 34).bold = true;
        auto& number = AddLabel(box, c.name, "0", {0.5f, 0.5f}, {c.x, 20}, {220, 90}, 72);
        number.bold = true;
        game.*c.field = &number;
    }
    game.CoinLabel->color = Color::Hex(0xE08E00);
    AddCallButton(box, game, "Restart", "", "Fly again", {0.5f, 0.5f}, {-250, -150}, {240, 100}, Grass);
    auto& menu = AddCallButton(box, game, "MainMenu", "", "Menu", {0.5f, 0.5f}, {0, -150}, {200, 100}, Sky);
    menu.gameObject().AddComponent<SFGPlaySound>().sound = Sound("Click");
    AddCallButton(box, game, "Exit", "", "Home", {0.5f, 0.5f}, {250, -150}, {200, 100}, Sun);
    auto& cheer = box.parent()->gameObject().AddComponent<SFGPlaySound>();
    cheer.sound = Sound("Coin");
    cheer.playOnStart = true;
    game.gameOverCanvas = &box.parent()->gameObject();
}
}  // namespace

namespace SFGGameScene {

void Build() {
    SFGSceneParts::SetSky();
    AudioSource& sound = SFGSceneParts::AddSoundObject();
    SFGSceneParts::AddMusic();
    AddTimesOfDay();

    auto& rig = GameObject::Create("CameraRig");
    // The rig starts at the bird, and the camera hangs 10 behind and 2.5 above it, so moving the
    // rig carries the view and the guide arrow along.
    rig.transform().localPosition = kBirdStart;
    auto& view = GameObject::Create("Main Camera", &rig.transform());
    view.tag = "MainCamera";
    view.transform().localPosition = {0, 2.5f, -10};
    auto& camera = view.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.farClipPlane = 400;

    auto& controllerObject = GameObject::Create("SFGGameController");
    auto& game = controllerObject.AddComponent<SFGGameController>();
    game.SoundSet = &sound;
    game.ClickClip = Sound("Click");
    game.GuideArrow = &AddGuideArrow(view.transform());
    // AdvanceGround takes the tiles in list order and relies on each one lying farther along z
    // than the one before.
    for (int i = 0; i < kTiles; ++i) game.groundSections.push_back(&SFGModels::GroundTile(i, true).transform());
    AddBird(game, rig.transform());
    AddRing(game, sound);

    auto& canvas = ui::CreateCanvas("UI Root");
    // AddRing has set ringObject by now; the play screen cannot be built before it.
    BuildPlayScreen(canvas.transform(), game, *game.ringObject);
    BuildPauseScreen(canvas.transform(), game);
    BuildContinueOffer(canvas.transform(), game);
    BuildResultScreen(canvas.transform(), game);
}

}  // namespace SFGGameScene
