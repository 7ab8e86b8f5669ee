/*
 * Assembles the practice and free-dance scenes entirely in code. Each builder makes the stage,
 * then the dancer, then the swipe reader that drives the dancer's animator, and last the screen
 * component with its widgets. Reader and screen hold pointers to each other, so they are linked as
 * soon as both exist. The screens find their widgets only through the fields filled here, and
 * buttons reach screen methods by name. The order in which widgets join the canvas also matters,
 * since later ones are drawn over earlier ones.
 */
#include "games/dance/SwipeDanceScenes.h"

#include <string>

#include "character/CharacterBody.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/dance/ButtonWobble.h"
#include "games/dance/DanceAction.h"
#include "games/dance/DanceActionUI.h"
#include "games/dance/DanceMotions.h"
#include "games/dance/DanceSceneUI.h"
#include "games/dance/GuideHand.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace {
const Color kNight = Color::Hex(0x3B2C6B);      // the hall behind the floor
// Indexed by move class for the bursts, and reused in turn for the lamps on the wall.
const Color kClassColors[] = {Color::Hex(0xFF6FB5), Color::Hex(0xFFD23F), Color::Hex(0x5CE1E6)};
const char* const kMoveNames[] = {"Jump Up", "Squat Down", "Slide Left", "Slide Right", "Dip Left", "Dip Right"};


// The effect templates of the three move classes: a burst of sparkles in the class's colour.
std::vector<std::string> Effects() {
    // The result is in class order, because SwipeDance::Burst uses the move class as its index.
    // Has keeps a template from being registered again when the second scene, or the same one, is
    // built later.
    std::vector<std::string> paths;
    for (int k = 0; k < 3; ++k) {
        const std::string path = "Effects/DanceAddition" + std::to_string(k + 1);
        if (!Templates::Has(path))
            Templates::Register(path, [k, path]() -> GameObject& {
                // The object takes the part after the slash: "Effects/DanceAddition1" becomes
                // "DanceAddition1". The lambda holds its own copies of k and path, since it can
                // run long after this loop has ended.
                GameObject& g = GameObject::Create(path.substr(path.find('/') + 1));
                auto& p = g.AddComponent<ParticleSystem>();
                p.startColor = kClassColors[k];
                p.startSpeed = 2.5f;
                p.startSize = 0.12f;
                p.startLifetime = 1;
                // With no steady emission and no looping, the effect is a single puff of 24
                // sparkles. They live 1 s, which fits within the 2 s after which Burst destroys
                // the object.
                p.emissionRate = 0;
                p.burst = 24;
                p.loop = false;
                return g;
            });
        paths.push_back(path);
    }
    return paths;
}

// The stage: a chequered floor of bright tiles, a wall, spotlights, the camera.
MeshRenderer& BuildStage() {
    // Both scenes use this stage. The wall is returned because free dance recolours it; practice
    // ignores the result.
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0, 1.7f, -6.8f};
    // Aimed after the position is set, as the direction depends on where the camera stands.
    camera.transform().LookAt({0, 1.0f, 0});
    auto& cam = camera.AddComponent<Camera>();
    cam.fieldOfView = 45;
    cam.backgroundColor = kNight;

    const Color tiles[] = {Color::Hex(0xFF6FB5), Color::Hex(0x7FD3FF), Color::Hex(0xFFE066), Color::Hex(0x8BD346)};
    auto& floor = GameObject::Create("DanceFloor");
    // Seven by six tiles at a spacing of 1.2, each 1.15 wide, leave a gap of 0.05. Their centres
    // lie at -0.05 with a height of 0.1, which puts the top at y = 0. Adding 8 keeps the colour
    // index from going negative: x = -3, z = -2 gives 3 % 4 = 3.
    for (int x = -3; x <= 3; ++x)
        for (int z = -2; z <= 3; ++z)
            CreatePrimitive("Tile", PrimitiveType::Box, &floor.transform(), {float(x) * 1.2f, -0.05f, float(z) * 1.2f},
                            {1.15f, 0.1f, 1.15f}, tiles[size_t((x + z + 8) % 4)]);
    auto& wall = CreatePrimitive("Wall", PrimitiveType::Box, nullptr, {0, 3, 4.2f}, {10, 7, 0.2f}, Color::Hex(0x6A4C93));
    // Five lamps at x = -4, -2, 0, 2 and 4; the three colours repeat, so the last two match the
    // first two.
    for (int i = 0; i < 5; ++i)
        CreatePrimitive("Spot", PrimitiveType::Sphere, nullptr, {-4 + float(i) * 2, 5.2f, 3.9f}, {0.5f, 0.5f, 0.5f},
                        kClassColors[size_t(i % 3)]);
    return wall;
}

// The cat as the home builds it, dancing with the dance floor's animator.
Animator& BuildDancer() {
    // The animator belongs on this root and not on the body, because the paths in DanceMotions,
    // such as "Body/Head", start below the object that carries it.
    GameObject& root = GameObject::Create(PlayerTypeName(PlayerType::Cat));
    BuildBody(root, LookOf(PlayerType::Cat));
    auto& animator = root.AddComponent<Animator>();
    animator.controller = DanceMotions::Controller();
    return animator;
}

// The swipe reader with its sound and the sparkle under the finger.
DanceAction& BuildReader(Transform& ui, Animator& dancer, bool practice) {
    // Leaves the reader without a screen: each builder sets actionUI or danceUI once its screen
    // exists. The `practice` flag tells the reader which of the two scenes it serves.
    auto& object = GameObject::Create("DanceAction");
    auto& reader = object.AddComponent<DanceAction>();
    reader.isAction = practice;
    reader.playerAnim = &dancer;
    reader.touchSource = &object.AddComponent<AudioSource>();
    reader.touchChip = Loader::LoadAudio("DanceSwipe");
    auto& sparkle = ui::Create<ui::Image>("touchParticle", ui);
    sparkle.Place({0, 0}, {0, 0}, {70, 70});
    sparkle.sprite = "DanceSparkle";
    // The sparkle sits under the finger, so it must not catch the touches it follows.
    sparkle.raycastTarget = false;
    sparkle.gameObject().SetActive(false);
    reader.touchParticle = &sparkle.gameObject();
    return reader;
}

// The hand that shows a swipe, resting over the dancer.
GameObject& BuildHand(Transform& ui, Animator*& animator) {
    // `animator` is a reference to the caller's pointer and is filled here, so one call sets both
    // guideHand and guideAnim of a screen.
    auto& hand = ui::Create<ui::Image>("guideHand", ui);
    hand.Place({0.5f, 0.5f}, {60, 0}, {120, 120});
    hand.sprite = "DanceHand";
    hand.raycastTarget = false;
    animator = &hand.gameObject().AddComponent<Animator>();
    animator->controller = GuideHand::Controller();
    // The controller has states but no motions; GuideHand turns the current state and its time
    // into the slide of the picture.
    hand.gameObject().AddComponent<GuideHand>();
    // Hidden until a hint is asked for; in free dance StartGuide shows it.
    hand.gameObject().SetActive(false);
    return hand.gameObject();
}

// Places a square picture relative to the centre of its parent. It takes no touches, so it never
// blocks a button or a swipe beneath it.
ui::Image& AddPicture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 at, float size) {
    auto& image = ui::Create<ui::Image>(name, parent);
    image.Place({0.5f, 0.5f}, at, {size, size});
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

ui::Panel& AddStrip(Transform& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    auto& panel = ui::Create<ui::Panel>(name, parent);
    panel.Place(anchor, at, size);
    // A default only: several callers set their own colour on the returned panel.
    panel.color = Color::Hex(0xFFF8E7);
    panel.raycastTarget = false;  // swipes over it still count
    return panel;
}

void AddBackButton(Transform& root, Component& screen) {
    // The method is looked up by name on the given screen, so any screen passed here has to bind
    // "ClickBackToHome".
    AddCallButton(root, screen, "ClickBackToHome", "", "Home", {0, 1}, {100, -60}, {170, 90}, Sky);
}
}  // namespace

namespace SwipeDanceScenes {

// Builds the screen where single moves are practised and locked ones bought. The reader is made
// before the screen, then each is given the other.
void BuildPractice() {
    BuildStage();
    Animator& dancer = BuildDancer();
    auto& canvas = ui::CreateCanvas("UI Root", {1280, 720}, 1);
    Transform& root = canvas.transform();
    DanceAction& reader = BuildReader(root, dancer, true);

    auto& screenObject = GameObject::Create("DanceActionUI", &root);
    auto& screen = screenObject.AddComponent<DanceActionUI>();
    screen.AudioSet = &screenObject.AddComponent<AudioSource>();
    screen.ClickClip = Loader::LoadAudio("DanceClick");
    screen.CoinClip = Loader::LoadAudio("DanceCoin");
    screen.danceAction = &reader;
    screen.additionParticle = Effects();
    auto& sparks = GameObject::Create("particleParent");
    // In front of the dancer, towards the camera at z = -6.8, and at about chest height, so that
    // bursts are not hidden by the body.
    sparks.transform().localPosition = {0, 1.2f, -0.8f};
    screen.particleParent = &sparks.transform();
    screen.actionName.assign(std::begin(kMoveNames), std::end(kMoveNames));
    reader.actionUI = &screen;

    // The move music, looping under the practice.
    auto& music = screenObject.AddComponent<AudioSource>();
    music.clip = Loader::LoadAudio("DanceMoveMusic");
    music.loop = true;
    music.volume = 0.5f;
    // Set to start by itself, whereas in free dance DanceSceneUI::Start sets the music going.
    music.playOnAwake = true;

    AddBackButton(root, screen);
    auto& purse = AddStrip(root, "CoinPanel", {1, 1}, {-190, -60}, {240, 90});
    purse.color = Sun;
    screen.CoinLabel = &AddLabel(purse.transform(), "CoinLabel", "", {0.5f, 0.5f}, {-30, 0}, {160, 80}, 44);
    screen.CoinLabel->bold = true;
    AddCallButton(purse.transform(), screen, "ClickAddCoin", "", "+", {1, 0.5f}, {-40, 0}, {70, 70}, Grass);

    // Previous and next: big arrows on both edges.
    AddCallButton(root, screen, "ChangePrevious", "", "<", {0, 0.5f}, {95, 0}, {150, 170}, Berry);
    AddCallButton(root, screen, "ChangeNext", "", ">", {1, 0.5f}, {-95, 0}, {150, 170}, Berry);

    // The selected move: its class and direction pictures and its name.
    auto& unlock = AddStrip(root, "unlockPanel", {0.5f, 0}, {0, 85}, {640, 150});
    screen.unlockPanel = &unlock.gameObject();
    screen.additionSprite = &AddPicture(unlock.transform(), "additionSprite", "Addition1", {-230, 0}, 120);
    screen.directionSprite = &AddPicture(unlock.transform(), "directionSprite", "Direction0", {230, 0}, 120);
    screen.actionUnlockLbl = &AddLabel(unlock.transform(), "actionUnlockLbl", "", {0.5f, 0.5f}, {0, 0}, {330, 90}, 52);
    screen.actionUnlockLbl->bold = true;

    // A locked move: its name, a lock, and the two ways to unlock it.
    auto& lock = AddStrip(root, "lockPanel", {0.5f, 0}, {0, 85}, {640, 150});
    lock.color = Color::Hex(0xD9D2E9);
    screen.lockPanel = &lock.gameObject();
    AddPicture(lock.transform(), "Lock", "DanceLock", {-250, 0}, 110);
    screen.actionlockLbl = &AddLabel(lock.transform(), "actionlockLbl", "", {0.5f, 0.5f}, {-60, 0}, {240, 90}, 44);
    for (auto [name, caption, color] : {std::tuple{"BuyUnlockAction", "30 coins", Sun},
                                        std::tuple{"FreeUnlockAction", "Free: watch", Grass}}) {
        // Both buttons get the same spot and size, so they too are alternatives. The loop's name
        // serves as the bound method and also decides whether the button lands in buyButton or
        // freeButton.
        auto& button = AddCallButton(lock.transform(), screen, name, "", caption, {0.5f, 0.5f}, {190, 0}, {230, 110}, color);
        button.gameObject().AddComponent<Animator>().controller = ButtonWobble::Controller();
        button.gameObject().AddComponent<ButtonWobble>();
        (std::string(name) == "BuyUnlockAction" ? screen.buyButton : screen.freeButton) = &button.gameObject();
    }
    // The scene opens with the unlocked view; the lock strip waits for the screen to show it.
    lock.gameObject().SetActive(false);

    // The hand, the sparkle above everything.
    screen.guideHand = &BuildHand(root, screen.guideAnim);
    // The sparkle was the first widget on the canvas, so it has to be moved to the end. This
    // counts only for siblings present now: whatever is added to the root afterwards comes above
    // it.
    reader.touchParticle->transform().SetAsLastSibling();

    // Not enough coins: a rewarded ad pays 20.
    Transform& box = AddModal(root, "Panel_NoCoin", {640, 400}).transform();
    AddLabel(box, "Title", "Not enough coins!", {0.5f, 0.5f}, {0, 120}, {600, 80}, 52).bold = true;
    AddCallButton(box, screen, "WatchAds", "", "Watch: +20 coins", {0.5f, 0.5f}, {0, 0}, {460, 110}, Grass);
    AddCallButton(box, screen, "CloseAddCoin", "", "Close", {0.5f, 0.5f}, {0, -125}, {260, 90}, Berry);
    // AddModal hands back the inner box, so the parent is stored; switching that takes the whole
    // dialog along, not just the box.
    screen.Panel_NoCoin = &box.parent()->gameObject();
}

// Builds the screen where a whole song is danced for coins. Its wall and its music source are
// handed to the screen, which recolours the one and times the round by the other.
void BuildFreeDance() {
    MeshRenderer& wall = BuildStage();
    Animator& dancer = BuildDancer();
    auto& canvas = ui::CreateCanvas("UI Root", {1280, 720}, 1);
    Transform& root = canvas.transform();
    DanceAction& reader = BuildReader(root, dancer, false);

    auto& screenObject = GameObject::Create("DanceSceneUI", &root);
    auto& screen = screenObject.AddComponent<DanceSceneUI>();
    screen.playAction = &reader;
    // The links serve both ways: the reader reports moves through StartDance, and the screen calls
    // PlayEndDance on the reader.
    reader.danceUI = &screen;
    screen.AudioSet = &screenObject.AddComponent<AudioSource>();
    screen.ClickClip = Loader::LoadAudio("DanceClick");
    screen.CoinClip = Loader::LoadAudio("DanceCoin");
    screen.additionParticle = Effects();
    auto& sparks = GameObject::Create("particleParent");
    sparks.transform().localPosition = {0, 1.2f, -0.8f};
    screen.particleParent = &sparks.transform();
    screen.backgroundRender = &wall;
    // The first entry equals the colour BuildStage gives the wall, so the first swatch brings back
    // the starting look. A swatch passes its index in this list as text.
    screen.backgroundColors = {Color::Hex(0x6A4C93), Color::Hex(0x1982C4), Color::Hex(0xFF595E), Color::Hex(0x2A9D8F)};

    // The waiting music loops until the first move; then the song.
    auto& music = GameObject::Create("musicPlayer");
    auto& main = music.AddComponent<AudioSource>();
    main.clip = Loader::LoadAudio("DanceWaitMusic");
    main.loop = true;
    main.volume = 0.6f;
    screen.musicPlayer = &music;
    // The clock source must be the one on musicPlayer, because PlayMusic puts the song there and
    // Update reads the time here.
    screen.soundMain = &main;
    screen.danceChip = Loader::LoadAudio("DanceSong");

    // The play panel: the song's progress and the three markers waiting to be lit.
    auto& play = ui::Create<ui::Widget>("playPanel", root);
    play.Stretch();
    // The panel covers the whole canvas and would otherwise catch the swipes meant for the dancer.
    play.raycastTarget = false;
    screen.playPanel = &play.gameObject();
    Transform& p = play.transform();
    auto& track = AddStrip(p, "ProgressTrack", {0.5f, 1}, {0, -60}, {520, 40});
    track.color = Color::Hex(0x2B2D42);
    auto& bar = ui::Create<ui::FilledImage>("progressBar", track);
    bar.Stretch();
    bar.color = Color::Hex(0xFFD23F);
    bar.raycastTarget = false;
    bar.fillAmount = 0;
    screen.progressBar = &bar;
    for (int k = 0; k < 3; ++k) {
        // Slots sit at x = -130, 0 and 130; at 116 wide they leave 14 units between them.
        const Vector2 at{-130 + float(k) * 130, 90};
        auto& slot = AddStrip(p, "Slot" + std::to_string(k + 1), {0.5f, 0}, at, {116, 116});
        slot.color = Color(1, 1, 1, 0.35f);
        auto& marker = AddPicture(slot.transform(), "topAddition" + std::to_string(k + 1),
                                  "Addition" + std::to_string(k + 1), {0, 0}, 108);
        // Has to start inactive: StartDance takes an active marker as already danced and would not
        // score it.
        marker.gameObject().SetActive(false);
        screen.topAdditions.push_back(&marker.gameObject());
    }
    // The wall's colour, chosen by the child.
    for (int i = 0; i < int(screen.backgroundColors.size()); ++i)
        AddCallButton(p, screen, "SetBackgroundColor", std::to_string(i), "", {1, 0.5f},
                      {-70, 165 - float(i) * 110}, {96, 96}, screen.backgroundColors[size_t(i)]);
    // A child of the root, not of the play panel, so it stays when the end pose hides that panel
    // with its swatches and progress bar.
    AddBackButton(root, screen);
    screen.guideHand = &BuildHand(root, screen.guideAnim);
    reader.touchParticle->transform().SetAsLastSibling();

    // The end: the markers lit, the coins, the doubling ad and the way home.
    Transform& box = AddModal(root, "endPanel", {700, 470}).transform();
    AddLabel(box, "Title", "Super dancing!", {0.5f, 0.5f}, {0, 170}, {640, 80}, 56).bold = true;
    for (int k = 0; k < 3; ++k) {
        auto& slot = AddStrip(box, "EndSlot" + std::to_string(k + 1), {0.5f, 0.5f}, {-150 + float(k) * 150, 60},
                              {120, 120});
        slot.color = Color::Hex(0xE8E1F5);
        auto& marker = AddPicture(slot.transform(), "endAddition" + std::to_string(k + 1),
                                  "Addition" + std::to_string(k + 1), {0, 0}, 110);
        marker.gameObject().SetActive(false);
        // Added in the same class order as topAdditions, since StartDance lights both with one
        // index. These are switched on during the dance, before the end panel opens.
        screen.endAdditions.push_back(&marker.gameObject());
    }
    AddPicture(box, "CoinIcon", "DanceCoinIcon", {-70, -50}, 70);
    screen.coinsLbl = &AddLabel(box, "coinsLbl", "0", {0.5f, 0.5f}, {40, -50}, {160, 80}, 60);
    screen.coinsLbl->bold = true;
    // The button's object is kept so that DoubleCoin can hide it once the reward is paid.
    screen.doubleButton = &AddCallButton(box, screen, "DoubleCoin", "", "Watch: x2", {0.5f, 0.5f}, {-150, -165},
                                         {260, 100}, Grass)
                               .gameObject();
    AddCallButton(box, screen, "ClickBackToHome", "", "Home", {0.5f, 0.5f}, {150, -165}, {260, 100}, Sky);
    // As in practice, the parent of the box is stored, and SetState shows the whole dialog through
    // it.
    screen.endPanel = &box.parent()->gameObject();
}

}  // namespace SwipeDanceScenes
