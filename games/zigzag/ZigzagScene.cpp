/*
 * Builds the runner's scene in code: camera, lawn, controller, first tiles, cars, message and
 * screens. The helpers store pointers to what they make in the controller's fields and bind
 * buttons to its methods by name, so the controller is created before them. Order matters in
 * Build: templates are registered before tiles are made from them, the shop becomes a child of the
 * start panel and so follows it, and screens added later lie over earlier ones.
 */
#include "games/zigzag/ZigzagScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/zigzag/ZIRGameController.h"
#include "games/zigzag/ZIRLockRotation.h"
#include "games/zigzag/ZIRPlaySound.h"
#include "games/zigzag/ZIRPlayer.h"
#include "games/zigzag/ZIRShop.h"
#include "games/zigzag/ZIRTextByPlatform.h"
#include "games/zigzag/ZIRToggleSound.h"
#include "games/zigzag/ZigzagTemplates.h"
#include "shell/MenuWidgets.h"
#include "shell/SceneNames.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using namespace Zigzag;
using GameWidgets::AddCounter;

namespace {
constexpr Color kSky = Color::Hex(0x9FE2FF);
constexpr int kStartTiles = 3;          // straight tiles before the first turn
constexpr float kCameraHeight = 14;
// The yaw of 45 is midway between the road's headings of 0 and 90, so both slant equally on the
// screen. The level-up message uses the same angles to face the camera.
const Vector3 kCameraTurn{75, 45, 0};   // looking down along the road's mean direction

// The look also serves the shop, which paints its swatch with the body colour and builds the
// unlock key from the name.
struct CarLook {
    const char* name;
    Color body, cabin;
};
// The order is shared: index i is the same car in the controller's playerObjects and in the shop's
// items. BuildShop reads three entries, so the table must not get shorter than that.
constexpr CarLook kCars[] = {
    {"RedCar", Color::Hex(0xE63946), Color::Hex(0xFFD1D6)},
    {"BlueCar", Color::Hex(0x1D6FE0), Color::Hex(0xCFE4FF)},
    {"GreenCar", Color::Hex(0x2BA84A), Color::Hex(0xD5F5DC)},
};


// The visible parts hang under Body, apart from the root that carries the collider and ZIRPlayer.
// The victory hop can then lift Body while the root keeps its own position.
GameObject& BuildCar(const CarLook& look) {
    GameObject& car = GameObject::Create(look.name);
    car.tag = "Player";
    Transform& body = GameObject::Create("Body", &car.transform()).transform();
    CreatePrimitive("Chassis", PrimitiveType::Box, &body, {0, 0.3f, 0}, {0.7f, 0.3f, 1.1f}, look.body);
    CreatePrimitive("Cabin", PrimitiveType::Box, &body, {0, 0.58f, -0.08f}, {0.56f, 0.26f, 0.6f}, look.cabin);
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the side and i < 2 the front pair: 0 is front left, 1 front right,
        // 2 rear left and 3 rear right.
        auto& wheel = CreatePrimitive("Wheel", PrimitiveType::Cylinder, &body,
                                      {i % 2 ? 0.36f : -0.36f, 0.16f, i < 2 ? 0.34f : -0.34f}, {0.3f, 0.06f, 0.3f},
                                      Color::Hex(0x2B2D42));
        // The cylinder's axis stands upright, so a quarter turn about z lays it across the car as
        // an axle.
        wheel.transform().SetLocalEulerAngles({0, 0, 90});
    }
    auto& box = car.AddComponent<BoxCollider>();
    // The box is a little smaller than the 0.7 by 1.1 chassis and reaches from 0.05 to 0.65 in
    // height, so a touch counts slightly inside the visible body.
    box.center = {0, 0.35f, 0};
    box.size = {0.6f, 0.6f, 1.0f};
    auto& rb = car.AddComponent<Rigidbody>();  // moved by its transform through the road's triggers
    rb.isKinematic = true;
    rb.useGravity = false;
    auto& hop = car.AddComponent<Animation>();
    hop.playAutomatically = false;
    AnimationClip clip;
    clip.Add("Body", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
    // The name has to equal ZIRPlayer's animationVictory, which Victory plays; the clip loops
    // because the car stays stopped from then on.
    hop.AddClip(clip, "PlayerVictory", 0.6f, WrapMode::Loop);
    auto& player = car.AddComponent<ZIRPlayer>();
    // At time scale 1 the car crosses a tile of edge 2 in 0.8 seconds; the controller's speed
    // steps shorten that.
    player.speed = 2.5f;
    // Spreads a turn over several frames; the default of 100 would finish it in a single frame at
    // 60 frames a second.
    player.turnSpeed = 12;
    player.deathEffect = ZigzagTemplates::Crash;
    player.soundTurn = {Loader::LoadAudio("ZigzagTurn")};
    return car;
}

// The level-up message over the car: pops up big, stays a moment and shrinks away.
GameObject& BuildMessage() {
    GameObject& message = GameObject::Create("messageObject");
    // The controller reaches the text as "Base/Text", so these two names and their nesting have to
    // stay.
    GameObject& base = GameObject::Create("Base", &message.transform());
    base.transform().localPosition = {0, 3.5f, 0};
    // Set while building, so that ZIRLockRotation's Start captures this angle and holds the text
    // towards the camera while the message follows the car.
    base.transform().SetLocalEulerAngles(kCameraTurn);
    base.AddComponent<ZIRLockRotation>();
    auto& text = GameObject::Create("Text", &base.transform()).AddComponent<TextMesh>();
    text.fontSize = 14;
    text.characterSize = 1;
    text.bold = true;
    text.color = Color::Hex(0xFF3D7F);
    auto& anim = message.AddComponent<Animation>();
    anim.playAutomatically = false;
    AnimationClip pop;
    // One curve drives all three axes, so the text keeps its proportions; ending at 0 leaves it
    // invisible once the clip is over.
    const AnimationCurve size({{0, 0}, {0.15f, 1.3f}, {0.25f, 1}, {0.8f, 1}, {1, 0}});
    pop.Add("Base", AnimatedProperty::ScaleX, size).Add("Base", AnimatedProperty::ScaleY, size)
        .Add("Base", AnimatedProperty::ScaleZ, size);
    anim.AddClip(pop, "LevelUp", 1.6f);
    anim.clip = "LevelUp";
    return message;
}

// A see-through panel over the whole screen.
ui::Panel& AddScreen(Transform& parent, const std::string& name, Color color, bool takesPresses) {
    auto& p = ui::Create<ui::Panel>(name, parent);
    p.Stretch();
    p.color = color;
    // A full-screen panel that took presses would keep them from whatever lies under it, so the
    // see-through layers of a run pass false.
    p.raycastTarget = takesPresses;
    return p;
}

// Every button clicks.
ui::Button& Clicking(ui::Button& button, ZIRPlaySound& click) {
    // No text is passed, so PlaySound draws at random, and from a list of one clip that is the
    // click. Returning the button lets the call wrap a creation.
    button.AddCall(&click, "PlaySound");
    return button;
}

// Makes two sibling panels, since the controller holds the score bar and the tap area as separate
// objects.
void BuildRun(Transform& root, ZIRGameController& game, ZIRPlaySound& click) {
    auto& hud = AddScreen(root, "gameCanvas", Color::clear(), false);
    auto& bar = GameWidgets::AddTopBar(hud.transform(), game, "ButtonIsExitGame");
    Transform& t = bar.transform();
    game.label_score = &AddCounter(t, "label_score", "Score", {-220, -14}, 44);
    game.label_bestscore = &AddCounter(t, "label_bestscore", "Best", {0, -14}, 44);
    game.label_coin = &AddCounter(t, "label_coin", "Coins", {220, -14}, 44);
    game.label_coin->color = Color::Hex(0xE08E00);
    game.gameCanvas = &hud.gameObject();

    auto& play = AddScreen(root, "canvesgame", Color::clear(), false);
    // The whole screen under the bar is the tap that turns the car.
    auto& tap = AddCallButton(play.transform(), game, "TurnPlayer", "", "", {0.5f, 0.5f}, {0, -50}, {1280, 620},
                              Color::clear());
    // Replaces the fixed size given above. The anchors span the screen, and a height 100 smaller
    // with its centre 50 lower leaves a strip of 100 free at the top: on a screen 720 high the tap
    // area covers 0 to 620 from the bottom.
    tap.anchorMin = {0, 0};
    tap.anchorMax = {1, 1};
    tap.sizeDelta = {0, -100};
    tap.anchoredPosition = {0, -50};
    // The hint lies over the tap area, so it must not take presses, or a tap on the words would
    // not turn the car.
    AddLabel(play.transform(), "TapHint", "Tap to turn!", {0.5f, 0}, {0, 50}, {600, 60}, 40).raycastTarget = false;
    // Centred 50 below the top edge and 76 high, the button covers 12 to 88, inside the strip the
    // tap area leaves free; pausing therefore does not also turn the car.
    Clicking(AddCallButton(play.transform(), game, "Pause", "", "Pause", {1, 1}, {-90, -50}, {150, 76}, Sun), click);
    game.canvesgame = &play.gameObject();
}

// Returns the button that opens the car shop.
ui::Button& BuildStartPanel(Transform& root, ZIRGameController& game, ZIRPlaySound& click, GameObject& controller) {
    // The whole panel starts the run (and goes on after a pause).
    auto& panel = AddCallButton(root, game, "Unpause", "", "", {0.5f, 0.5f}, {0, 0}, {1280, 720}, {1, 1, 1, 0.35f});
    // Gives up the fixed 1280 by 720 so that the panel fills a screen of any shape.
    panel.Stretch();
    Clicking(panel, click);
    Transform& t = panel.transform();
    auto& title = AddLabel(t, "Title", "Zigzag", {0.5f, 0.5f}, {0, 200}, {900, 150}, 120);
    title.bold = true;
    title.color = Berry;
    // Like the bubble and the texts below, the title lets presses through to the panel; otherwise
    // a press on it would not start the run.
    title.raycastTarget = false;
    auto& bubble = ui::Create<ui::Panel>("PlayBubble", t);
    bubble.Place({0.5f, 0.5f}, {0, 20}, {420, 150});
    bubble.color = Grass;
    bubble.raycastTarget = false;
    auto& hint = AddLabel(bubble.transform(), "StartText", "", {0.5f, 0.5f}, {0, 0}, {400, 140}, 48);
    hint.bold = true;
    hint.color = Color::white();
    hint.raycastTarget = false;
    // The label is created empty because this component fills it in when it starts.
    hint.gameObject().AddComponent<ZIRTextByPlatform>();
    AddLabel(t, "HowTo", "Tap to turn the car. Stay on the road!", {0.5f, 0.5f}, {0, -110}, {1100, 60}, 38)
        .raycastTarget = false;

    Clicking(AddCallButton(t, game, "ExitLittleGame", "", "Games", {0, 0}, {150, 70}, {240, 100}, Sky), click);
    auto& shop = AddButton(t, "OpenShop", "Cars", {1, 0}, {-150, 70}, {240, 100}, Sun);
    Clicking(shop, click);
    auto& sound = AddButton(t, "ToggleSound", "Sound", {1, 1}, {-110, -60}, {180, 90}, Berry);
    auto& toggle = sound.gameObject().AddComponent<ZIRToggleSound>();
    // The controller object carries the sound player that ZIRPlaySound and ZIRPlayer use by
    // default, so this one volume covers clicks, turns and the starting engine.
    toggle.soundObject = &controller;
    sound.AddCall(&toggle, "ToggleSound");
    Clicking(sound, click);
    game.pauseCanvas = &panel.gameObject();
    return shop;
}

void BuildLeaveQuestion(Transform& root, ZIRGameController& game, ZIRPlaySound& click) {
    Transform& box = AddModal(root, "gameisexitCanvas", {640, 360}).transform();
    AddLabel(box, "Title", "Leave the game?", {0.5f, 0.5f}, {0, 90}, {600, 90}, 60).bold = true;
    Clicking(AddCallButton(box, game, "ButtonYes", "", "Yes", {0.5f, 0.5f}, {-140, -70}, {220, 110}, Berry), click);
    Clicking(AddCallButton(box, game, "ButtonNo", "", "No", {0.5f, 0.5f}, {140, -70}, {220, 110}, Grass), click);
    // The controller gets the box's parent, the whole modal, so that showing or hiding it takes
    // more than the inner box along.
    game.gameisexitCanvas = &box.parent()->gameObject();
}

void BuildResult(Transform& root, ZIRGameController& game, ZIRPlaySound& click) {
    Transform& box = AddModal(root, "gameresultCanvas", {760, 520}).transform();
    auto& title = AddLabel(box, "Title", "Crash!", {0.5f, 0.5f}, {0, 190}, {700, 90}, 70);
    title.bold = true;
    title.color = Berry;
    game.youscore = &AddCounter(box, "youscore", "Score", {-220, 10}, 64);
    // The caption is "Best" and the label sits beside the coin count, which has its own field,
    // youcoin.
    game.youbestcoin = &AddCounter(box, "youbestcoin", "Best", {0, 10}, 64);
    game.youcoin = &AddCounter(box, "youcoin", "Coins", {220, 10}, 64);
    game.youcoin->color = Color::Hex(0xE08E00);
    Clicking(AddCallButton(box, game, "GameMainRestart", "", "Play again", {0.5f, 0.5f}, {-150, -170}, {280, 100}, Grass),
             click);
    Clicking(AddCallButton(box, game, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {150, -170}, {240, 100}, Sky), click);
    game.gameresultCanvas = &box.parent()->gameObject();
}

// The car shop: buys cars with the game's own money (the car driven stays the scene's).
GameObject& BuildShop(Transform& root, ZIRPlaySound& click) {
    Transform& box = AddModal(root, "ShopPanel", {900, 520}).transform();
    GameObject& panel = box.parent()->gameObject();
    auto& shop = panel.AddComponent<ZIRShop>();
    // A fallback for a player with no stored money: ZIRShop's Start replaces it with the stored
    // amount. It just covers both locked cars, 100 and 200.
    shop.moneyLeft = 300;
    AddLabel(box, "Title", "Cars", {0.5f, 0.5f}, {0, 200}, {600, 80}, 60).bold = true;
    auto& money = AddLabel(box, "moneyText", "", {0.5f, 0.5f}, {0, 130}, {400, 60}, 44);
    money.bold = true;
    money.color = Color::Hex(0xE08E00);
    shop.moneyText = &money;
    const int costs[] = {0, 100, 200};
    for (int i = 0; i < 3; ++i) {
        // The index travels as the call's text. The centres lie at -280, 0 and 280, so buttons 240
        // wide leave gaps of 40 and span 800 of the box's 900.
        auto& button = AddCallButton(box, shop, "BuyItem", std::to_string(i), "", {0.5f, 0.5f},
                                     {-280.f + 280.f * float(i), -10}, {240, 180}, Color::white());
        Clicking(button, click);
        auto& swatch = ui::Create<ui::Panel>("Car", button);
        swatch.Place({0.5f, 0.5f}, {0, 25}, {150, 80});
        swatch.color = kCars[i].body;
        // The swatch and the price cover parts of the button and let presses through to it.
        swatch.raycastTarget = false;
        auto& price = AddLabel(button.transform(), "TextPrice", "", {0.5f, 0.5f}, {0, -55}, {220, 50}, 36);
        price.bold = true;
        price.raycastTarget = false;
        Types::ShopItem item;
        item.itemButton = &button;
        // The first car starts unlocked, so pressing it goes straight to selection and its price
        // of 0 is not charged.
        item.lockState = i == 0 ? 1 : 0;
        item.costToUnlock = costs[i];
        // Gives each car its own key, such as "ZigzagBlueCarUnlock". Renaming a car in kCars
        // changes its key and leaves earlier purchases under the old one.
        item.playerPrefsName = std::string("Zigzag") + kCars[i].name + "Unlock";
        shop.shopItems.push_back(item);
    }
    auto& close = AddButton(box, "CloseShop", "Done", {0.5f, 0.5f}, {0, -190}, {240, 90}, Grass);
    // Holds the panel weakly, so a press after the panel is gone finds null and does nothing.
    close.AddListener([p = Weak<GameObject>(&panel)] {
        if (GameObject* g = p.get()) g->SetActive(false);
    });
    Clicking(close, click);
    return panel;
}
}  // namespace

namespace ZigzagScene {

void Build() {
    // Comes first because the starting tiles below are instantiated from these templates.
    ZigzagTemplates::Register();

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    // From a height of 14 a pitch of 75 meets the road's level about 3.75 units ahead, or 2.65
    // along both x and z, which leaves more of the coming road in view than of the road behind.
    cameraObject.transform().localPosition = {0, kCameraHeight, 0};
    cameraObject.transform().SetLocalEulerAngles(kCameraTurn);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.backgroundColor = kSky;

    // A big patterned lawn that moves with the camera while its pattern stays in place.
    auto& ground = CreatePrimitive("Ground", PrimitiveType::Plane, nullptr, {0, -0.6f, 0}, {10, 1, 10});
    auto material = std::make_shared<Material>();
    material->color = Color::white();
    material->texture = Resources::Load<Texture>("Textures/ZigzagGround");
    material->mainTextureScale = {40, 40};
    ground.material = material;

    auto& controllerObject = GameObject::Create("GameController");
    // The cars and the sound components look the controller up by this tag; without it crashes
    // would not be reported and sounds would find no player.
    controllerObject.tag = "GameController";
    controllerObject.AddComponent<AudioSource>();
    auto& click = controllerObject.AddComponent<ZIRPlaySound>();
    click.audioList = {Loader::LoadAudio("Click")};
    // playOnStart is true by default, so the click would sound as the scene opens; the engine
    // sound below keeps the default for that very reason.
    click.playOnStart = false;
    auto& engineSound = GameObject::Create("StartSound").AddComponent<ZIRPlaySound>();
    engineSound.audioList = {Loader::LoadAudio("ZigzagVroom")};
    auto& game = controllerObject.AddComponent<ZIRGameController>();
    game.cameraObject = &cameraObject;
    game.groundObject = &ground.gameObject();
    game.roadStraight = ZigzagTemplates::RoadStraight;
    game.roadTurn = ZigzagTemplates::RoadTurn;
    game.roadSectionLength = {1, 5};
    game.groundDetails = {ZigzagTemplates::Tree, ZigzagTemplates::Tree, ZigzagTemplates::Bush};
    // The weights put 3 + 1 + 0 = 4 entries in the controller's draw list: three gems, one big gem
    // and no crown.
    game.itemDrops = {{ZigzagTemplates::Gem, 3}, {ZigzagTemplates::BigGem, 1}, {ZigzagTemplates::Crown, 0}};
    game.levelUpMessages = {"Faster!", "Super!", "Wow!", "Zoom!"};
    game.mainMenuLevelName = SceneNames::Games;
    game.soundLevelUp = Loader::LoadAudio("ZigzagLevelUp");
    game.soundGameOver = Loader::LoadAudio("GameOver");
    game.soundVictory = Loader::LoadAudio("Success");

    // The start of the road, straight ahead of the car.
    for (int i = 0; i < kStartTiles; ++i)
        game.nextRoadSection = Templates::Instantiate(ZigzagTemplates::RoadStraight, {0, 0, 2.f * float(i)}, Quaternion());
    // The loop above leaves nextRoadSection on the third tile, at z 4, from which the road goes
    // on. The cars are created at the origin, on the first tile, in the order of kCars.
    for (const CarLook& look : kCars) game.playerObjects.push_back(&BuildCar(look));
    game.currentPlayer = 0;
    game.messageObject = &BuildMessage();

    auto& canvas = ui::CreateCanvas("UI Root");
    BuildRun(canvas.transform(), game, click);
    // Made after the run's layers so that it lies over them, and before the shop, which needs
    // pauseCanvas as its parent.
    ui::Button& openShop = BuildStartPanel(canvas.transform(), game, click, controllerObject);
    // The shop opens over the start panel and goes with it when a run goes on (the
    // leave question's "No"); a pause later shows the panel without it.
    Weak<GameObject> shop = &BuildShop(game.pauseCanvas->transform(), click);
    if (GameObject* pause = GameObject::Find("Pause"))
        pause->GetComponent<ui::Button>()->AddPressListener([shop] {
            if (GameObject* panel = shop.get()) panel->SetActive(false);
        });
    BuildResult(canvas.transform(), game, click);
    BuildLeaveQuestion(canvas.transform(), game, click);  // on top of all: the back key asks it from anywhere
    // Connected here because the shop does not exist yet when BuildStartPanel makes the button.
    openShop.AddListener([shop] {
        if (GameObject* panel = shop.get()) panel->SetActive(true);
    });
}

}  // namespace ZigzagScene
