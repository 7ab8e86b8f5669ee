/*
 * Assembles a character's home in code: garden, camera, body, sounds, effects and buttons.
 * BuildFor does the main work and returns a Home of plain pointers; it creates the garden, camera
 * and spot only when no ground exists yet, so a second call adds another character to the same
 * place. The story buttons it collects are then read by BuildActionButtons or BuildMenu.
 * BuildWithMenu chains BuildFor and BuildMenu, while AddDanceFloor needs a menu that is already in
 * the scene. Shared objects are found again by name, so those names tie the functions together.
 */
#include "character/HomeScene.h"

#include "character/AnimationEvent.h"
#include "character/CharacterAnimator.h"
#include "character/CharacterBody.h"
#include "character/GirlDynamicBone.h"
#include "character/ItemParticle.h"
#include "character/LipSyncController.h"
#include "character/PlayMusic.h"
#include "character/PlayerSoundControl.h"
#include "character/RepeatStateMachine.h"
#include "character/UIPrettyGirl.h"
#include "character/stories/HomeStories.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "shell/HomeMenu.h"
#include "shell/Loader.h"
#include "shell/UIOutDoor.h"
#include "shell/effects/DelayHide.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr float kRepeatPitch = 1.65f;   // the raised, funny voice the recording plays back in
const Color kSky = Color::Hex(0x8FD8FF);
const Color kGrass = Color::Hex(0x8BD346);
const Color kInk = Color::Hex(0x2B2D42);

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) { return Loader::LoadAudio(name); }

// Keeps one entry for each name, in the order given and with repeats, so a clip's position in the
// result is its position in the list.
std::vector<std::shared_ptr<engine::AudioClip>> Sounds(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<engine::AudioClip>> list;
    for (const char* n : names) list.push_back(Sound(n));
    return list;
}

void BuildGarden() {
    engine::CreatePrimitive("Ground", PrimitiveType::Plane, nullptr, {0, 0, 4}, {3, 1, 3}, kGrass);
    engine::CreatePrimitive("Path", PrimitiveType::Box, nullptr, {0, 0.01f, -1.5f}, {2.4f, 0.02f, 3}, Color::Hex(0xF2D49B));
    engine::CreatePrimitive("Sun", PrimitiveType::Sphere, nullptr, {6, 7, 14}, {2.5f, 2.5f, 2.5f}, Color::Hex(0xFFD23F));
    struct Tree {
        const char* name;
        Vector3 at;
        Color crown;
    };
    for (const Tree& t : {Tree{"TreeLeft", {-4.2f, 0, 3}, Color::Hex(0x4CB944)}, Tree{"TreeRight", {4.5f, 0, 5}, Color::Hex(0x3FA34D)}}) {
        auto& trunk = engine::CreatePrimitive(t.name, PrimitiveType::Cylinder, nullptr, t.at + Vector3{0, 1, 0},
                                              {0.45f, 1, 0.45f}, Color::Hex(0x9C6B3F));
        engine::CreatePrimitive("Crown", PrimitiveType::Sphere, &trunk.transform(), {0, 1.6f, 0}, {5, 2.6f, 5}, t.crown);
    }
    const Color petals[] = {Color::Hex(0xFF6FB5), Color::Hex(0xFFE066), Color::Hex(0xB892FF), Color::Hex(0xFF8C42)};
    for (int i = 0; i < 8; ++i) {
        // Even flowers go left and odd ones right, each further out than the last: flower 0 is at
        // -1.8, flower 1 at 2.25 and flower 7 at 4.95. The path reaches only 1.2 to either side,
        // so none stands on it.
        float x = (i % 2 ? 1.f : -1.f) * (1.8f + 0.45f * float(i));
        auto& flower = engine::CreatePrimitive("Flower", PrimitiveType::Sphere, nullptr, {x, 0.2f, 1.5f + 0.4f * float(i % 3)},
                                               {0.3f, 0.3f, 0.3f}, petals[i % 4]);
        engine::CreatePrimitive("Middle", PrimitiveType::Sphere, &flower.transform(), {0, 0, -0.4f}, {0.4f, 0.4f, 0.4f},
                                Color::Hex(0xFFF3B0));
    }
}

engine::ParticleSystem& Effect(const char* name, Color color, float speed, int burst) {
    GameObject& g = GameObject::Create(name);
    auto& p = g.AddComponent<engine::ParticleSystem>();
    p.startColor = color;
    p.startSpeed = speed;
    p.startSize = 0.18f;
    p.startLifetime = 1.2f;
    p.emissionRate = 18;
    p.burst = burst;
    // The effect starts switched off and shows nothing until something activates its object.
    g.SetActive(false);
    return p;
}

// The action buttons, in a row along the bottom edge, and the stories' above them; each calls
// ClickAniButton with its number.
engine::ui::Canvas& BuildActionButtons(PlayerAniController& character, const std::vector<std::pair<int, std::string>>& stories) {
    auto& canvas = engine::ui::CreateCanvas("ActionButtons", {1280, 720}, 1);
    struct Action {
        int number;
        const char* label;
        Color color;
    };
    const Action actions[] = {
        {1, "Laugh", Color::Hex(0xFF6F91)}, {2, "Sing", Color::Hex(0xFFC75F)}, {3, "Sleep", Color::Hex(0x9DB4FF)},
        {4, "Sneeze", Color::Hex(0x7BDFF2)}, {5, "Jump", Color::Hex(0xB2F7A1)}, {6, "Dance", Color::Hex(0xF7A1E4)},
        {7, "Silly", Color::Hex(0xFFA94D)},
    };
    // Seven buttons spaced 132 apart are centred on the middle one, so they run from -396 to 396;
    // at 120 wide they leave gaps of 12. Adding an action means changing the 3 here as well.
    float x = -3 * 132;
    for (const Action& a : actions) {
        std::string number = std::to_string(a.number);
        auto& button = engine::ui::Create<engine::ui::Button>("ClickAniButton_" + number, canvas);
        button.Place({0.5f, 0}, {x, 52}, {120, 72});
        button.color = a.color;
        button.AddCall(&character, "ClickAniButton", number);
        auto& label = engine::ui::Create<engine::ui::Label>("Label", button);
        label.Stretch();
        label.text = a.label;
        label.fontSize = 28;
        label.bold = true;
        label.color = kInk;
        x += 132;
    }
    // Centres a row of any length at a spacing of 190: three stories start at -190 and sit at
    // -190, 0 and 190, and a single one sits at 0. The size is unsigned, so it becomes a float
    // before it is negated; otherwise it would wrap to a huge number.
    x = -float(stories.size()) * 95 + 95;
    for (const auto& [number, caption] : stories) {
        std::string n = std::to_string(number);
        auto& button = engine::ui::Create<engine::ui::Button>("ClickAniButton_" + n, canvas);
        button.Place({0.5f, 0}, {x, 136}, {180, 72});
        button.color = Color::Hex(0x8FD8FF);
        button.AddCall(&character, "ClickAniButton", n);
        auto& label = engine::ui::Create<engine::ui::Label>("Label", button);
        label.Stretch();
        label.text = caption;
        label.fontSize = 28;
        label.bold = true;
        label.color = kInk;
        x += 190;
    }
    return canvas;
}
}  // namespace

namespace HomeScene {

engine::Camera& AddCamera(Color background) {
    // BuildFor looks this object up by its name when a later character joins the scene, so the two
    // strings must stay the same.
    GameObject& g = GameObject::Create("Main Camera");
    g.tag = "MainCamera";
    g.transform().localPosition = {0, 1.6f, -6.5f};
    // The aim is worked out from the current position, so the position has to be set first. The
    // view drops 0.5 over a distance of 6.5, a tilt of about 4 degrees.
    g.transform().LookAt({0, 1.1f, 0});
    auto& camera = g.AddComponent<engine::Camera>();
    camera.fieldOfView = 45;
    camera.backgroundColor = background;
    return camera;
}

Home BuildFor(PlayerType type, bool withActionButtons, const std::string& name) {
    Home home;
    if (!GameObject::Find("Ground")) {  // a second character shares the garden
        BuildGarden();
        home.camera = &AddCamera(kSky);
        GameObject::Create("PlayerPos");
    } else if (GameObject* camera = GameObject::Find("Main Camera")) {
        home.camera = camera->GetComponent<engine::Camera>();
    }
    // The spot is created together with the garden, so a scene that brings its own "Ground" must
    // also hold a "PlayerPos" before this runs.
    GameObject& spot = *GameObject::Find("PlayerPos");
    GameObject& root = GameObject::Create(name.empty() ? std::string(PlayerTypeName(type)) : name);
    CharacterLook look = LookOf(type);
    BodyParts parts = BuildBody(root, look);

    // The animator first, so that it moves on before the components that read it.
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = BuildCharacterController(type, look.touchedOnLegs);

    auto& repeatSource = root.AddComponent<engine::AudioSource>();
    repeatSource.pitch = kRepeatPitch;
    // The voice gets a source on its own child object, so the raised pitch set on the root's
    // source applies to the played-back recording and not to the character's own clips.
    GameObject& voiceObject = GameObject::Create("Voice", &root.transform());
    auto& voice = voiceObject.AddComponent<engine::AudioSource>();

    auto& repeat = root.AddComponent<RepeatStateMachine>();
    repeat.AudioSouceSet = &repeatSource;

    auto& character = root.AddComponent<PlayerAniController>();
    character.CurrentPlayerType = type;
    character.AudioSet = &voice;
    character.PlayerPos = &spot;
    character.HeadPos = parts.head;
    character.EffectOffset = {0, 0.75f, -0.2f};
    character.BlendShapes = parts.head->GetComponent<engine::MeshRenderer>();
    character.TouchActions = Sounds({"TouchHead", "TouchBelly", "TouchFeet", "TouchFeet", "Swipe", "Swipe", "Hello",
                                     "TouchTail", "Boing"});
    // These follow the order of action buttons 1 to 7: the fourth clip is the sneeze, and button 4
    // is labelled Sneeze. Keep both lists in step.
    character.BigActions = Sounds({"Laugh1", "LaLaLa", "Yawn", "Sneeze", "Boing", "DanceLoop", "Raspberry"});
    // The two components refer to each other, so this half of the link can only be set once the
    // character exists.
    repeat.PlayerAni = &character;

    auto& sounds = root.AddComponent<PlayerSoundControl>();
    sounds.PlayerControl = &character;
    sounds.ClickHeadAudio = Sound("Pop");
    sounds.HeadAudio1 = Sound("TouchHead");
    sounds.HeadStarAudio = Sound("Dizzy");
    root.AddComponent<AnimationEvent>().animator = &animator;

    auto& lips = root.AddComponent<LipSyncController>();
    lips.targetName = parts.mouth->name;
    // With the renderer set here, LipSyncController::Start skips its search by name, which could
    // find another character's mouth when two share the scene.
    lips.target = parts.mouth->GetComponent<engine::MeshRenderer>();
    // parts.nodes has to be in the order A, E, I, O, U. LipSyncController reads the points in a
    // different order, A, I, U, E, O, so the two must not be mixed up.
    engine::Weak<GameObject>* nodes[5] = {&lips.nodeA, &lips.nodeE, &lips.nodeI, &lips.nodeO, &lips.nodeU};
    for (int i = 0; i < 5; ++i) *nodes[i] = parts.nodes[i];
    lips.weightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    if (look.hair) root.AddComponent<GirlDynamicBone>().playerControl = &character;

    // The dizzy stars over the head, and the sparkles that other moves may ask for.
    auto& stars = Effect("ClickHeadEffect", Color::Hex(0xFFE066), 0.8f, 12);
    stars.gameObject().AddComponent<DelayHide>().DelayTime = 3;
    character.ClickHeadEffect = &stars.gameObject();
    auto& sparkles = Effect("Sparkles", Color::Hex(0xFF8FD8), 1.5f, 20);
    sparkles.transform().localPosition = {0, 1.2f, -0.6f};
    // The component sits on an object of its own, which stays active while the sparkles are
    // switched off and on. Setting playerControl keeps it from falling back to the first character
    // in the scene.
    auto& item = GameObject::Create("ItemParticle").AddComponent<ItemParticle>();
    item.playerControl = &character;
    item.ParticleSet = &sparkles.gameObject();

    auto& music = GameObject::Create("Music");
    music.AddComponent<engine::AudioSource>().volume = 0.4f;
    music.AddComponent<PlayMusic>().BackgroundMusic = Sound("HomeMusic");

    // This has to come before the buttons are built, because BuildActionButtons and BuildMenu both
    // lay out their story buttons from home.stories.
    for (const HomeStories::Button& b : HomeStories::Place(type, character)) home.stories.emplace_back(b.number, b.caption);

    home.character = &character;
    home.voiceRepeat = &repeat;
    if (withActionButtons) home.actionButtons = &BuildActionButtons(character, home.stories);
    return home;
}

void BuildMenu(Home& home, std::function<PlayerAniController*()> current) {
    // The default target is held weakly, so the menu's calls find null and do nothing once the
    // character has been destroyed.
    if (!current) {
        engine::Weak<PlayerAniController> character(home.character);
        current = [character] { return character.get(); };
    }
    // The target is asked for at each press and not stored, so a home with two characters can
    // change who responds without rebuilding the menu.
    HomeMenu::Character menu{[current](const std::string& n) {
                                 if (PlayerAniController* c = current()) c->ClickAniButton(n);
                             },
                             [current] {
                                 if (PlayerAniController* c = current()) c->EnterScreen();
                             },
                             {}};
    for (const auto& [number, caption] : home.stories) menu.stories.push_back({number, caption});
    HomeMenu::Build(menu).repeatSet = home.voiceRepeat;
}

Home BuildWithMenu(PlayerType type, const std::string& name) {
    Home home = BuildFor(type, false, name);  // the home menu carries the action buttons
    BuildMenu(home);
    return home;
}

UIPrettyGirl* AddDanceFloor() {
    auto* menu = GameObject::FindObjectOfType<UIOutDoor>();
    if (!menu || !menu->MainPanel) return nullptr;
    UIPrettyGirl& dances = UIPrettyGirl::Build(menu->MainPanel->transform());
    // The callback keeps a reference to the component, so the group must live as long as the menu
    // can call it; it is built under the menu's own panel.
    menu->CloseOnBack(dances.danceButtonGroup, [&dances] { dances.HideButtonGroup(); });
    return &dances;
}

void Build() {
    BuildWithMenu(PlayerType::Cat);
    // The menu must exist by now: AddDanceFloor searches for it by type and, finding none, returns
    // null without building anything.
    AddDanceFloor();
}

}  // namespace HomeScene
