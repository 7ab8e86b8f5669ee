/*
 * Assembles the whole crossing scene in Build: the world objects, the game controller with its
 * settings, and the screens on one canvas. Panels and controller are tied both ways: most buttons
 * name, as a string, a method of the controller, the level loader, the shop or the sound switch,
 * and the builders store the labels and panels they make in the controller's fields. Order matters
 * in Build: the walls come before the characters that point to them, and the start panel before
 * the shop, which needs its Friends button.
 */
#include "games/roadcrossing/RoadCrossingScene.h"

#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UI.h"
#include "games/roadcrossing/RCGGameController.h"
#include "games/roadcrossing/RCGLoadLevel.h"
#include "games/roadcrossing/RCGSelectButton.h"
#include "games/roadcrossing/RCGShop.h"
#include "games/roadcrossing/RCGTextByPlatform.h"
#include "games/roadcrossing/RCGToggleSound.h"
#include "games/roadcrossing/RoadCrossingContent.h"
#include "shell/MenuWidgets.h"
#include "shell/SceneNames.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using namespace RoadCrossing;

namespace {


// Every button clicks as it goes down.
ui::Button& Clicking(ui::Button& b, AudioSource& speaker) {
    // The listener holds the speaker weakly, so a press after the speaker is gone plays nothing
    // instead of using a dead pointer. The clip is loaded once here and kept in the listener.
    Weak<AudioSource> s(&speaker);
    auto click = Loader::LoadAudio("Click");
    b.AddPressListener([s, click] {
        if (AudioSource* a = s.get()) a->PlayOneShot(click);
    });
    return b;
}

// op names a method of target as text, so renaming that method means changing the strings at the
// callers too; arg goes along with the call.
ui::Button& Call(Transform& parent, Component& target, const std::string& op, const std::string& arg,
                 const std::string& caption, Vector2 anchor, Vector2 at, Vector2 size, Color color, AudioSource& speaker) {
    return Clicking(AddCallButton(parent, target, op, arg, caption, anchor, at, size, color), speaker);
}

ui::Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 at,
                   Vector2 size, Color color) {
    auto& image = ui::Create<ui::Image>(name, parent);
    image.Place(anchor, at, size);
    image.sprite = sprite;
    image.color = color;
    // Pictures let presses through, so an arrow drawn on a button doesn't block it.
    image.raycastTarget = false;
    return image;
}

GameObject& BuildCamera() {
    GameObject& rig = GameObject::Create("CameraRig");
    GameObject& eye = GameObject::Create("Main Camera", &rig.transform());
    eye.tag = "MainCamera";
    auto& cam = eye.AddComponent<Camera>();
    cam.fieldOfView = 50;
    cam.backgroundColor = Color::Hex(0x7FD3FF);
    // The eye looks from behind and above toward +x, the way forward. LookAt works from the
    // current position, so that is set first. The caller gets the rig, the parent of the eye and
    // of both lights, so moving it moves them together.
    eye.transform().localPosition = {-3.4f, 5.6f, -1.9f};
    eye.transform().LookAt({1.8f, 0, 0});
    eye.AddComponent<Light>().intensity = 1;
    GameObject& sun = GameObject::Create("Sun", &rig.transform());
    sun.transform().SetEulerAngles({55, 60, 0});
    sun.AddComponent<Light>().intensity = 0.9f;
    return rig;
}

void BuildPlayPanel(Transform& canvas, RCGGameController& game, RCGLoadLevel& leave, AudioSource& speaker) {
    auto& panel = ui::Create<ui::Panel>("gameCanvas", canvas);
    panel.Stretch();
    panel.color = Color::clear();
    // The panel covers the whole screen, so it is clear and takes no presses: it only holds its
    // children.
    panel.raycastTarget = false;
    Transform& p = panel.transform();
    Call(p, leave, "LoadLevel", SceneNames::Games, "Back", {0, 1}, {100, -60}, {170, 90}, Paper, speaker);
    game.scoreText = &AddLabel(p, "scoreText", "0", {0.5f, 1}, {0, -60}, {300, 100}, 80);
    game.scoreText->bold = true;
    Picture(p, "LivesHeart", "RCGHeart", {0, 1}, {240, -60}, {70, 70}, Berry);
    game.livesText = &AddLabel(p, "livesText", "1", {0, 1}, {320, -60}, {90, 90}, 60);
    game.livesText->bold = true;
    Call(p, game, "Pause", "", "Pause", {1, 1}, {-100, -60}, {170, 90}, Sun, speaker);

    // The powerup's star, with its time left below it.
    auto& icon = Picture(p, "PowerupIcon", "RCGStar", {1, 1}, {-260, -60}, {80, 80}, Berry);
    // A child of the icon, so hiding the icon hides the bar as well.
    auto& fill = ui::Create<ui::FilledImage>("FillAmount", icon);
    fill.Place({0.5f, 0}, {0, -14}, {80, 14});
    fill.color = Sun;
    fill.raycastTarget = false;
    // Index 0 matches the number a star sends. Only the icon is set here; the other fields keep
    // their defaults.
    game.powerups = {Types::Powerup{}};
    game.powerups[0].icon = &icon.gameObject();

    // Big arrows in the lower right: up is forward, the left arrow goes left (+z).
    auto& moves = ui::Create<ui::Panel>("moveButtonsObject", p);
    moves.Place({1, 0}, {-250, 200}, {480, 380});
    moves.color = Color::clear();
    moves.raycastTarget = false;
    struct Arrow {
        const char* direction;
        const char* sprite;
        Vector2 at;
    };
    // The direction string is the argument of MovePlayer. The captions stay empty because each
    // button gets an arrow picture instead.
    for (const Arrow& a : {Arrow{"forward", "RCGArrowUp", {0, 125}}, Arrow{"backward", "RCGArrowDown", {0, -125}},
                           Arrow{"left", "RCGArrowLeft", {-160, 0}}, Arrow{"right", "RCGArrowRight", {160, 0}}}) {
        auto& b = Call(moves.transform(), game, "MovePlayer", a.direction, "", {0.5f, 0.5f}, a.at, {150, 120}, Grass,
                       speaker);
        Picture(b.transform(), "Arrow", a.sprite, {0.5f, 0.5f}, {0, 0}, {96, 96}, Color::white());
    }
    game.moveButtonsObject = &moves.gameObject();
    game.gameCanvas = &panel.gameObject();
}

void BuildShop(Transform& canvas, RCGGameController& game, AudioSource& speaker, GameObject& opener) {
    // AddModal gives back the inner box and its parent is the whole modal, so the shop component
    // goes on the parent, the same object that the opener shows.
    Transform& box = AddModal(canvas, "ShopPanel", {900, 520}).transform();
    auto& shop = box.parent()->gameObject().AddComponent<RCGShop>();
    AddLabel(box, "Title", "Pick a friend", {0.5f, 1}, {0, -60}, {800, 90}, 60).bold = true;
    Picture(box, "CoinIcon", "Circle", {1, 1}, {-190, -60}, {50, 50}, Sun);
    shop.coinsText = &AddLabel(box, "coinsText", "0", {1, 1}, {-100, -60}, {140, 80}, 50);
    // One cost per entry of CharacterNames; the loop reads both by the same index.
    const int costs[] = {0, 100, 150, 200};
    for (int i = 0; i < int(Content::CharacterNames.size()); ++i) {
        // Buttons 190 wide at steps of 210 leave gaps of 20. Their centers fall at -315, -105, 105
        // and 315, even about the middle.
        auto& b = Call(box, shop, "BuyItem", std::to_string(i), "", {0.5f, 0.5f}, {-315.f + 210.f * float(i), 10},
                       {190, 190}, Color::white(), speaker);
        AddLabel(b.transform(), "Name", Content::CharacterNames[size_t(i)], {0.5f, 1}, {0, -40}, {180, 60}, 40).bold = true;
        AddLabel(b.transform(), "TextPrice", std::to_string(costs[i]), {0.5f, 0}, {0, 40}, {180, 60}, 44).color =
            Color::Hex(0xE08E00);
        Types::ShopItem item;
        item.itemButton = &b;
        // Only the first friend, which costs 0, starts with state 1. Each item has a key of its
        // own, FroggyUnlock0 to FroggyUnlock3.
        item.lockState = i == 0 ? 1 : 0;
        item.costToUnlock = costs[i];
        item.playerPrefsName = "FroggyUnlock" + std::to_string(i);
        shop.shopItems.push_back(item);
    }
    // The chosen friend plays from a fresh start.
    Call(box, game, "Restart", "", "Play", {0.5f, 0}, {0, 80}, {300, 100}, Grass, speaker);
    GameObject* panel = box.parent() ? &box.parent()->gameObject() : nullptr;
    auto* open = opener.GetComponent<ui::Button>();
    // The listener keeps a plain pointer, so the panel has to live as long as the opener's button.
    if (open && panel) open->AddListener([panel] { panel->SetActive(true); });
}

void BuildStartPanel(Transform& canvas, RCGGameController& game, RCGLoadLevel& leave, AudioSource& speaker,
                     RCGToggleSound*& toggle) {
    // Build looks for "pauseCanvas/ShowShop", so this name and that of the Friends button must
    // stay in step with it. The one panel is both the start screen and the controller's
    // pauseCanvas.
    auto& panel = ui::Create<ui::Panel>("pauseCanvas", canvas);
    panel.Stretch();
    panel.color = {0.1f, 0.2f, 0.35f, 0.45f};
    Transform& p = panel.transform();
    AddLabel(p, "Title", "Road Cross", {0.5f, 0.5f}, {0, 220}, {900, 130}, 100).bold = true;
    // The whole middle of the screen starts the game.
    auto& play = Call(p, game, "Unpause", "", "", {0.5f, 0.5f}, {0, 20}, {520, 220}, Grass, speaker);
    auto& start = AddLabel(play.transform(), "StartText", "", {0.5f, 0.5f}, {0, 0}, {500, 120}, 60);
    start.bold = true;
    start.gameObject().AddComponent<RCGTextByPlatform>();
    panel.gameObject().AddComponent<RCGSelectButton>().selectedButton = &play;
    Call(p, leave, "LoadLevel", SceneNames::Games, "Back", {0, 1}, {100, -60}, {170, 90}, Sky, speaker);
    // Gets only its click sound here; BuildShop adds the listener that opens the shop.
    auto& friends = Clicking(AddButton(p, "ShowShop", "Friends", {0.5f, 0.5f}, {-170, -200}, {300, 100}, Sun), speaker);
    auto& sound = Clicking(AddButton(p, "ToggleSound", "Sound", {0.5f, 0.5f}, {170, -200}, {300, 100}, Berry), speaker);
    auto& t = sound.gameObject().AddComponent<RCGToggleSound>();
    t.soundObject = &speaker.gameObject();
    sound.AddCall(&t, "ToggleSound");
    toggle = &t;
    game.pauseCanvas = &panel.gameObject();
    (void)friends;
}

void BuildEndPanel(Transform& canvas, const char* name, const char* title, bool coins, RCGGameController& game,
                   AudioSource& speaker, GameObject*& field) {
    Transform& box = AddModal(canvas, name, {700, 520}).transform();
    AddLabel(box, "Title", title, {0.5f, 1}, {0, -70}, {650, 100}, 70).bold = true;
    AddLabel(box, "TextScore", "SCORE 0", {0.5f, 0.5f}, {0, 90}, {600, 70}, 54).bold = true;
    AddLabel(box, "TextHighScore", "HIGH SCORE 0", {0.5f, 0.5f}, {0, 25}, {600, 60}, 40);
    // The game over screen asks for this line; the victory screen goes without a coin label.
    if (coins) AddLabel(box, "TextCoin", "Coin 0", {0.5f, 0.5f}, {0, -35}, {600, 60}, 40).color = Color::Hex(0xE08E00);
    Call(box, game, "Restart", "", "Play again", {0.5f, 0}, {-160, 80}, {280, 100}, Grass, speaker);
    Call(box, game, "MainMenu", "", "Games", {0.5f, 0}, {160, 80}, {280, 100}, Sky, speaker);
    // Through the reference this fills gameOverCanvas or victoryCanvas. It stores the modal
    // itself, not just the inner box.
    field = &box.parent()->gameObject();
}

}  // namespace

namespace RoadCrossingScene {

void Build() {
    // Comes first, so that the paths named in the settings below are known by the time anything
    // asks for them.
    Content::RegisterTemplates();
    GameObject& rig = BuildCamera();

    GameObject& controller = GameObject::Create("GameController");
    controller.tag = "GameController";
    auto& speaker = controller.AddComponent<AudioSource>();
    auto& game = controller.AddComponent<RCGGameController>();
    auto& leave = controller.AddComponent<RCGLoadLevel>();

    Content::BuildStartGround();
    GameObject& limits = Content::BuildMoveLimits();
    game.playerObjects = Content::BuildCharacters(&limits);
    game.respawnObject = &Content::BuildRespawnGhost();
    game.cameraObject = &rig;
    game.deathLineObject = &Content::BuildDeathLine(-4);

    game.lives = 3;
    game.swipeControls = false;
    game.mainMenuLevelName = SceneNames::Games;
    game.lanes = {{Content::GrassLane, 3, 1, 0.6f}, {Content::RoadLane, 3, 1, 0.5f}, {Content::RiverLane, 1, 1, 0}};
    game.victoryLane = Content::VictoryLane;
    game.lanesToVictory = 40;
    game.objectDrops = {{Content::Coin, 4}, {Content::Star, 1}};
    game.deathLineSpeed = 0.35f;       // gentle for small children; faster by level-ups
    game.deathLineSpeedIncrease = 0.05f;
    // Seven steps of 0.05 take the speed from 0.35 to this limit.
    game.deathLineSpeedMax = 0.7f;
    game.soundLevelUp = Loader::LoadAudio("RCGLevelUp");
    game.soundGameOver = Loader::LoadAudio("GameOver");
    game.soundVictory = Loader::LoadAudio("RCGVictory");

    auto& canvas = ui::CreateCanvas("UI Root");
    Transform& c = canvas.transform();
    BuildPlayPanel(c, game, leave, speaker);
    RCGToggleSound* toggle = nullptr;
    BuildStartPanel(c, game, leave, speaker, toggle);
    BuildEndPanel(c, "gameOverCanvas", "Oops!", true, game, speaker, game.gameOverCanvas);
    BuildEndPanel(c, "victoryCanvas", "You made it!", false, game, speaker, game.victoryCanvas);
    // The opener exists only once BuildStartPanel has run. If it isn't found, the shop is left out
    // and the rest of the scene still stands.
    if (Transform* opener = c.Find("pauseCanvas/ShowShop")) BuildShop(c, game, speaker, opener->gameObject());
}

}  // namespace RoadCrossingScene
