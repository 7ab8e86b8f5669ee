/*
 * Adds extra buttons, props and small games to the characters' home scenes. The menu functions
 * create a component, give it buttons that call its methods by name, and fill its fields with the
 * objects, animators and sounds it works on. They look up "MainPanel" by name, so the home's menu
 * has to exist before they run. The animator controllers are built here in code and wait for the
 * triggers and numbers named in them. AddSnowMan touches no menu: it places a prop whose trigger
 * area notices the passing walker.
 */
#include "character/ExtrasScenes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "character/CharacterBody.h"
#include "character/FurForce.h"
#include "character/GirlButtonAction.h"
#include "character/PinchZoom.h"
#include "character/SnowMan.h"
#include "character/UICrocodile.h"
#include "character/UIGiraffeBG.h"
#include "character/UIMouse.h"
#include "character/UIOtherAction.h"
#include "character/UIPrettyGirl.h"
#include "dressup/Backgrounds.h"
#include "dressup/DressControl3.h"
#include "dressup/DressInit.h"
#include "dressup/WardrobeScenes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"
#include "shell/UIOutDoor.h"

using namespace engine;
using namespace MenuWidgets;
using HomeScene::Home;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr float kColumnX = 250;          // the extras' column, right of the action buttons
const Vector2 kExtraSize{170, 110};
const Color kGold = Color::Hex(0xFFE066);

Transform& MainPanel() { return GameObject::Find("MainPanel")->transform(); }

// The back key closes `panel` (through `close`) while it is open, before the menu offers to leave.
void CloseOnBack(GameObject* panel, std::function<void()> close) {
    // Without a UIOutDoor in the scene nothing is registered, and the panel is left to its own
    // close button.
    if (auto* menu = GameObject::FindObjectOfType<UIOutDoor>()) menu->CloseOnBack(panel, std::move(close));
}
// What hangs here, beside MainPanel and not below it, stays put when MainPanel slides away.
Transform& MenuRoot() { return *MainPanel().parent(); }

AudioSource& ExtrasAudio() {
    // One source shared by the extras of a scene: the first caller makes it, later ones find it by
    // name.
    GameObject* g = GameObject::Find("ExtrasAudio");
    if (!g) g = &GameObject::Create("ExtrasAudio");
    auto* source = g->GetComponent<AudioSource>();
    return source ? *source : g->AddComponent<AudioSource>();
}

// A button of the extras' column at row `row` (0 at the top): its picture over its caption.
ui::Button& ColumnButton(Component& target, const std::string& op, const std::string& caption, int row, Color color,
                         const std::string& picture) {
    // Rows are 126 apart and buttons 110 high, which leaves a gap of 16: rows 0 to 3 sit at 196,
    // 70, -56 and -182. `op` is the name of the method called on `target`, with an empty argument.
    auto& b = AddCallButton(MainPanel(), target, op, "", "", {0, 0.5f}, {kColumnX, 196 - float(row) * 126},
                            kExtraSize, color);
    auto& icon = ui::Create<ui::Image>("Icon", b);
    icon.Place({0.5f, 1}, {0, -36}, {64, 64});
    icon.sprite = picture;
    icon.preserveAspect = true;
    // The picture is no target of its own, so a press on it lands on the button.
    icon.raycastTarget = false;
    AddLabel(b.transform(), "Caption", caption, {0.5f, 0}, {0, 20}, {160, 36}, 28).bold = true;
    return b;
}

// A red hat with a white brim and bobble on the head: "ItemChristmasHat" with the hat as its child 0.
GameObject& AddHat(GameObject& character) {
    // Each body has this path, so the result is used without a check. Hanging from the head, the
    // hat follows its nods and ducks.
    Transform& head = *character.transform().Find("Body/Head");
    GameObject& item = GameObject::Create("ItemChristmasHat", &head);
    item.transform().localPosition = {0, 0.36f, 0};
    GameObject& hat = GameObject::Create("ChristmasHat", &item.transform());
    const Color red = Color::Hex(0xE63946);
    CreatePrimitive("Brim", PrimitiveType::Cylinder, &hat.transform(), {0, 0, 0}, {0.75f, 0.06f, 0.75f}, Color::white());
    for (int i = 0; i < 4; ++i) {
        // Four discs shrink and shift sideways as they rise, which makes a leaning cone: widths
        // 0.62, 0.48, 0.34 and 0.2 at heights from 0.12 to 0.51, with the bobble on top at 0.64.
        const float w = 0.62f - 0.14f * float(i);
        CreatePrimitive("Cone" + std::to_string(i), PrimitiveType::Cylinder, &hat.transform(),
                        {0.04f * float(i), 0.12f + 0.13f * float(i), 0}, {w, 0.07f, w}, red);
    }
    CreatePrimitive("Bobble", PrimitiveType::Sphere, &hat.transform(), {0.2f, 0.64f, 0}, {0.18f, 0.18f, 0.18f},
                    Color::white());
    // The inner object is returned. The outer one carries the offset on the head, so the hat can
    // be hidden or moved without losing its place.
    return hat;
}

// A badge ("AD") at the top right corner of `button`.
GameObject& AddBadge(ui::Button& button, const std::string& name) {
    auto& badge = ui::Create<ui::Panel>(name, button);
    badge.Place({1, 1}, {-14, -14}, {56, 40});
    badge.color = Berry;
    badge.raycastTarget = false;
    AddLabel(badge.transform(), "Text", "AD", {0.5f, 0.5f}, {0, 0}, {56, 40}, 24).bold = true;
    return badge.gameObject();
}

// The special action's button, its badge and glow; the hat's button when the character wears one.
UIOtherAction& AddOtherAction(Home& home, const std::string& caption, GameObject* hat) {
    auto& other = GameObject::Create("UIOtherAction", &MainPanel()).AddComponent<UIOtherAction>();
    other.playerSet = home.character;
    // Made before the button of row 0 and at the same spot, so it is drawn beneath it. At 200 by
    // 140 against the button's 170 by 110 it shows as a rim.
    auto& glow = ui::Create<ui::Panel>("UpgradeLight", MainPanel());
    glow.Place({0, 0.5f}, {kColumnX, 196}, kExtraSize + Vector2{30, 30});
    glow.color = kGold;
    glow.raycastTarget = false;
    glow.gameObject().SetActive(false);
    other.UpgradeLight = &glow.gameObject();
    auto& button = ColumnButton(other, "ClickButton", caption, 0, Color::Hex(0xB892FF), "Extras/ActionLocked");
    other.Button = &button;
    other.buttonBg = button.GetComponentInChildren<ui::Image>();
    // Index 0 is the locked picture, the one the button starts with, and index 1 the unlocked one.
    other.buttonSpriteName = {"Extras/ActionLocked", "Extras/ActionUnlocked"};
    other.ButtonPoint = &AddBadge(button, "ButtonPoint");
    // Without a hat there is no second button, and the fields for the hat and its sound stay
    // unset.
    if (hat) {
        other.christmasHat = hat;
        other.AudioSet = &ExtrasAudio();
        other.HatAudio = Loader::LoadAudio("Jingle");
        ColumnButton(other, "ChristmasButtonClick", "Hat", 1, Color::Hex(0xFFB5B5), "Extras/HatButton");
    }
    return other;
}

// The dog and the mouse: their own coat, the special action and the hat.
UIOtherAction& DressWithHat(Home& home) {
    // The wardrobe comes first because its DressInit has to be given the hat. The same object goes
    // to the action's button, so both work on one hat.
    DressInit& init = WardrobeScenes::DressCoatHome(home);
    init.Hat = &AddHat(home.character->gameObject());
    return AddOtherAction(home, "Special", init.Hat);
}

// A slide of the whole menu out of view ("Hide") and back ("Show").
std::shared_ptr<AnimatorController> MenuSlide() {
    auto c = std::make_shared<AnimatorController>();
    // The empty path means the object that carries the animator, so the clip moves that object
    // with all its children.
    auto y = [](float from, float to) {
        return AnimationClip().Add("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, from, 1, to));
    };
    c->State("Shown", "", 0.3f).Motion(y(0, 0));
    c->State("Hidden", "", 0.3f).Motion(y(0, -800));
    c->State("Showing", "", 0.3f).Motion(y(-800, 0));
    c->Trigger("Hide").Trigger("Show");
    // Hide is taken from Shown and from Showing, but Show only from Hidden, so it starts no slide
    // while the panel is in view.
    c->Transition("Shown", "Hidden").When("Hide");
    c->Transition("Showing", "Hidden").When("Hide");
    c->Transition("Hidden", "Showing").When("Show");
    return c;
}

// A hand that shows a sign by its integer "GuessFinger" (-1: none): a fist, a flat hand, two fingers.
Animator& AddSignHand(const std::string& name, Vector3 at, Color skin) {
    GameObject& hand = GameObject::Create(name);
    hand.transform().localPosition = at;
    CreatePrimitive("Shitou", PrimitiveType::Sphere, &hand.transform(), {0, 0, 0}, {0.5f, 0.5f, 0.5f}, skin);
    auto& paper = CreatePrimitive("Bu", PrimitiveType::Box, &hand.transform(), {0, 0.1f, 0}, {0.55f, 0.7f, 0.12f}, skin);
    auto& scissors = GameObject::Create("Jiandao", &hand.transform());
    CreatePrimitive("Palm", PrimitiveType::Sphere, &scissors.transform(), {0, -0.15f, 0}, {0.4f, 0.4f, 0.4f}, skin);
    for (int side = -1; side <= 1; side += 2) {
        auto& finger = CreatePrimitive(side < 0 ? "FingerL" : "FingerR", PrimitiveType::Box, &scissors.transform(),
                                       {0.1f * float(side), 0.25f, 0}, {0.1f, 0.5f, 0.1f}, skin);
        // Opposite tilts open the fingers into a V: the left one leans 15 degrees to the left, the
        // right one 15 to the right.
        finger.transform().localRotation = Quaternion::Euler(0, 0, -15 * float(side));
    }
    (void)paper;
    auto c = std::make_shared<AnimatorController>();
    const char* signs[3] = {"Shitou", "Bu", "Jiandao"};
    auto only = [&](int shown) {
        // Each clip sets the scale of all three shapes, 1 for the one shown and 0 for the others,
        // so nothing is left over from the sign before. -1 matches no shape and hides them all.
        AnimationClip clip;
        for (int k = 0; k < 3; ++k) {
            const float s = k == shown ? 1.f : 0.f;
            for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY, AnimatedProperty::ScaleZ})
                clip.Add(signs[k], p, AnimationCurve::Constant(s));
        }
        return clip;
    };
    c->Int("GuessFinger", -1);
    c->State("none", "", 1).Loop().Motion(only(-1));
    for (int k = 0; k < 3; ++k) c->State(signs[k], "", 1).Loop().Motion(only(k));
    // Each sign is reached from "none" and from the other two, nine transitions in all. The number
    // is the place in `signs`: 0 is Shitou, 1 Bu, 2 Jiandao.
    for (int k = 0; k < 3; ++k) {
        c->Transition("none", signs[k]).Equals("GuessFinger", k);
        for (int j = 0; j < 3; ++j)
            if (j != k) c->Transition(signs[j], signs[k]).Equals("GuessFinger", k);
    }
    auto& animator = hand.AddComponent<Animator>();
    animator.controller = c;
    hand.SetActive(false);
    return animator;
}

// The sweet that drops into the girl's hands: "Drop" from above, then "InLeft" or "InRight".
Animator& AddDropItem() {
    GameObject& parent = GameObject::Create("DropItemParent");
    parent.transform().localScale = {0.001f, 0.001f, 0.001f};  // its local (0, 1520, -2292) is in front of the girl
    auto& sweet = CreatePrimitive("DropItem", PrimitiveType::Sphere, &parent.transform(), GirlButtonAction::DropPosition,
                                  {260, 260, 260}, Color::Hex(0xFF4F9A));
    CreatePrimitive("Wrapper", PrimitiveType::Box, &sweet.transform(), {0, 0, 0}, {1.9f, 0.35f, 0.35f}, kGold);
    auto c = std::make_shared<AnimatorController>();
    // The values are in the parent's small units, 1000 to one of the scene's: the fall from 900 is
    // 0.9 high, and the moves of 500 go half a unit to either side.
    auto move = [](AnimatedProperty p, float from, float to) {
        return AnimationClip().Add("", p, AnimationCurve::Linear(0, from, 1, to));
    };
    c->Trigger("Drop").Trigger("InLeft").Trigger("InRight");
    c->State("rest", "", 1).Loop().Motion(move(AnimatedProperty::PositionY, 0, 0));
    c->State("drop", "", 0.8f).Motion(move(AnimatedProperty::PositionY, 900, 0));
    c->State("inLeft", "", 0.5f).Motion(move(AnimatedProperty::PositionX, 0, -500));
    c->State("inRight", "", 0.5f).Motion(move(AnimatedProperty::PositionX, 0, 500));
    // Drop may interrupt any state, the fall itself included, so a new round can always start from
    // above.
    c->AnyState("drop").When("Drop").ToSelf();
    c->AnyState("inLeft").When("InLeft");
    c->AnyState("inRight").When("InRight");
    auto& animator = sweet.gameObject().AddComponent<Animator>();
    animator.controller = c;
    sweet.gameObject().SetActive(false);
    return animator;
}

// A pulse of a preview ("Play").
std::shared_ptr<AnimatorController> Pulse() {
    auto c = std::make_shared<AnimatorController>();
    c->Trigger("Play");
    c->State("still", "", 1).Loop();
    AnimationClip grow;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        // Largest halfway, at 1.12, and back at 1 at the end, so the change to "still" shows no
        // jump. A second Play during the pulse starts it afresh.
        AnimationCurve curve = AnimationCurve::Linear(0, 1, 0.5f, 1.12f);
        curve.AddKey(1, 1);
        grow.Add("", p, curve);
    }
    c->State("pulse", "", 0.6f).Motion(grow);
    c->AnyState("pulse").When("Play").ToSelf();
    c->Transition("pulse", "still").ExitTime(1);
    return c;
}
}  // namespace

namespace ExtrasScenes {

void DressDogHome(Home& home) {
    DressWithHat(home);
    // The dog's tail sways with the wind and its moves.
    if (Transform* tail = home.character->transform().Find("Body/TailRoot/Tail")) {
        // The check matters for bodies that are touched on their legs, since those have no "Tail".
        auto& fur = tail->gameObject().AddComponent<FurForce>();
        fur.addGravityToForce = true;
        fur.addWindForce = true;
    }
}

void DressMouseHome(Home& home) {
    DressWithHat(home);
    Backgrounds::AddBackdrop();
    auto& mouse = GameObject::Create("UIMouse", &MainPanel()).AddComponent<UIMouse>();
    for (const char* clip : {"Laugh1", "LaLaLa", "Yay", "Boing", "Laugh2", "Raspberry", "Laugh3"})
        mouse.ActionClips.push_back(Loader::LoadAudio(clip));
    mouse.ClickAudio = Loader::LoadAudio("Click");
    mouse.AudioSet = &ExtrasAudio();
    auto& action = ColumnButton(mouse, "ClickActionButton", "Trick", 2, Color::Hex(0x7BDFF2), "Extras/ActionUnlocked");
    mouse.AdsAction = &AddBadge(action, "AdsAction");
    // The stored number is held between 0 and MouseVariants - 1, so that a value outside the range
    // still names a picture of a home.
    const int shown = std::clamp(PlayerPrefs::GetInt(UIMouse::MouseType, 0), 0, MouseVariants - 1);
    ColumnButton(mouse, "ShowChooser", "Homes", 3, Grass, "BG/bg" + std::to_string(shown));  // the home it is in

    auto& box = AddModal(MenuRoot(), "MouseChooser", {1000, 360});
    // AddModal hands back the inner box. Its parent is kept for showing and hiding, so that the
    // whole dialog goes at once.
    mouse.Chooser = &box.transform().parent()->gameObject();
    AddLabel(box.transform(), "Title", "Pick a mouse home!", {0.5f, 1}, {0, -45}, {700, 60}, 44).bold = true;
    for (int v = 0; v < MouseVariants; ++v) {
        // Buttons 128 wide stand 139 apart. The start at -417 centres a row of seven, whose last
        // is at 417; for n homes it would be -139 * (n - 1) / 2. SelectMouse gets the index as
        // text.
        auto& pick = AddCallButton(box.transform(), mouse, "SelectMouse", std::to_string(v), "", {0.5f, 0.5f},
                                   {-417 + float(v) * 139, 0}, {128, 100});
        pick.sprite = "BG/bg" + std::to_string(v);
    }
    AddCallButton(box.transform(), mouse, "HideChooser", "", "X", {0.5f, 0}, {0, 55}, {100, 70}, Berry);
    // The closure holds a reference to the component, so the component has to live as long as the
    // menu may call it.
    CloseOnBack(mouse.Chooser, [&mouse] { mouse.HideChooser(); });
}

// Null leaves out the hat's button, so row 1 of the column stays free.
void AddSweetGirlAction(Home& home) { AddOtherAction(home, "Dance!", nullptr); }

void AddGirlGames(Home& home) {
    // Far enough back for the camera to come closer during a game.
    Transform& camera = home.camera->transform();
    // The position is set before LookAt, which works out the direction from where the camera
    // stands.
    camera.localPosition = GirlButtonAction::CameraOut;
    camera.LookAt({0, 1.1f, 0});
    home.camera->fieldOfView = 32;

    Transform& main = MainPanel();
    UIPrettyGirl* dances = HomeScene::AddDanceFloor();
    auto& games = GameObject::Create("GirlButtonAction", &main).AddComponent<GirlButtonAction>();
    // The animator sits on MainPanel itself, so Hide carries off the column and the action list
    // together. The pickers for hands and fingers hang from the menu's root and stay in view.
    auto& slide = main.gameObject().AddComponent<Animator>();
    slide.controller = MenuSlide();
    games.buttonAnim = &slide;
    games.AudioSet = &ExtrasAudio();
    games.ClickAudio = Loader::LoadAudio("Click");
    ColumnButton(games, "ShowActionList", "Guess!", 1, Color::Hex(0x7BDFF2), "Extras/GuessButton");

    auto& list = ui::Create<ui::Panel>("actionListObj", main);
    list.Place({0, 0.5f}, {kColumnX + 260, 40}, {320, 330});
    list.color = Paper;
    AddCallButton(list.transform(), games, "GirlGuessHaneButtonClick", "", "Which hand?", {0.5f, 1}, {0, -65},
                  {290, 100}, Sun);
    AddCallButton(list.transform(), games, "GirlFingerGameButtonClick", "", "Rock Paper Scissors", {0.5f, 1},
                  {0, -175}, {290, 100}, Sky)
        .GetComponentInChildren<ui::Label>()->fontSize = 28;
    AddCallButton(list.transform(), games, "HideActionList", "", "X", {0.5f, 0}, {0, 45}, {90, 60}, Berry);
    list.gameObject().SetActive(false);
    games.actionListObj = &list.gameObject();
    CloseOnBack(games.actionListObj, [&games] { games.HideActionList(); });
    // The open dance group lies over the column's "Guess!" button, so it must be drawn (and hit) above it.
    if (dances) dances->danceButtonGroup->transform().SetAsLastSibling();

    Transform& root = MenuRoot();
    auto& hands = ui::Create<ui::Widget>("handSelect", root);
    hands.Stretch();
    // The widget fills the screen only to give its buttons their corners; as a raycast target it
    // would swallow the touches meant for what lies behind it.
    hands.raycastTarget = false;
    // SelectHand tells the sides apart by the argument alone: the button at the left of the screen
    // sends 1, the one at the right 0.
    AddCallButton(hands.transform(), games, "SelectHand", "1", "This hand!", {0, 0}, {230, 110}, {300, 130}, Sun);
    AddCallButton(hands.transform(), games, "SelectHand", "0", "This hand!", {1, 0}, {-230, 110}, {300, 130}, Sun);
    hands.gameObject().SetActive(false);
    games.handSelect = &hands.gameObject();

    auto& fingers = ui::Create<ui::Widget>("fingerSelect", root);
    fingers.Stretch();
    fingers.raycastTarget = false;
    // The same names in the same order as the signs of AddSignHand, and also the names of the
    // pictures under "Extras". `captions` runs parallel to them: index 1 is Bu and reads "Paper".
    const char* tags[3] = {"Shitou", "Bu", "Jiandao"};
    const char* captions[3] = {"Rock", "Paper", "Scissors"};
    for (int k = 0; k < 3; ++k) {
        auto& b = AddCallButton(fingers.transform(), games, "SelectFinger", tags[k], "", {0.5f, 0},
                                {-260 + float(k) * 260, 120}, {220, 200}, k == 0 ? Sun : k == 1 ? Sky : Grass);
        auto& picture = ui::Create<ui::Image>("Picture", b);
        picture.Place({0.5f, 1}, {0, -75}, {120, 120});
        picture.sprite = std::string("Extras/") + tags[k];
        picture.raycastTarget = false;
        AddLabel(b.transform(), "Caption", captions[k], {0.5f, 0}, {0, 30}, {210, 44}, 34).bold = true;
    }
    fingers.gameObject().SetActive(false);
    games.fingerSelect = &fingers.gameObject();

    games.dropItem = &AddDropItem();
    // The two hands are built alike and differ only in name, place and colour. They are objects of
    // the scene, so the sliding menu doesn't take them along.
    games.playerFingerAnim = &AddSignHand("PlayerFinger", {1.0f, 1.35f, -3.2f}, Color::Hex(0xFFD9C2));
    games.girlFingerGame = &AddSignHand("GirlFinger", {-0.7f, 1.9f, -0.6f}, Color::Hex(0xFFE0CC));
    games.dropChip = Loader::LoadAudio("DrumRoll");
    games.noChip = Loader::LoadAudio("UhOh");
    games.yesChip = Loader::LoadAudio("Yay");
    games.laughChip = Loader::LoadAudio("Laugh2");
    games.cryChip = Loader::LoadAudio("Cry");
}

void DressGiraffeHome(Home& home) {
    WardrobeScenes::DressCoatHome(home);
    auto& maps = GameObject::Create("UIGiraffeBG", &MainPanel()).AddComponent<UIGiraffeBG>();
    maps.PlayerSet = home.character;
    maps.AudioSet = &ExtrasAudio();
    maps.ClickAudio = Loader::LoadAudio("Click");
    // Maps, AniSet and SelectButton are all filled in the order of the number that SelectMap
    // receives, so index 1 means the same map in each. A further map needs an entry in all three.
    for (int i = 0; i < 2; ++i) {
        GameObject& map = Backgrounds::AddBackdrop("Map" + std::to_string(i));
        map.GetComponent<SpriteRenderer>()->sprite = "Giraffe/Map_" + std::to_string(i);
        maps.Maps.push_back(&map);
    }
    ColumnButton(maps, "Show", "Maps", 0, Sun, "Extras/MapButton");

    auto& box = AddModal(MenuRoot(), "PanelBG", {900, 460});
    maps.PanelBG = &box.transform().parent()->gameObject();
    AddLabel(box.transform(), "Title", "Where shall we go?", {0.5f, 1}, {0, -45}, {700, 60}, 44).bold = true;
    for (int i = 0; i < 2; ++i) {
        const float x = i ? 200.f : -200.f;
        auto& preview = ui::Create<ui::Image>("Preview_" + std::to_string(i), box);
        preview.Place({0.5f, 0.5f}, {x, 20}, {320, 180});
        preview.sprite = "Giraffe/Map_" + std::to_string(i);
        auto& pulse = preview.gameObject().AddComponent<Animator>();
        pulse.controller = Pulse();
        maps.AniSet.push_back(&pulse);
        auto& pick = AddCallButton(box.transform(), maps, "SelectMap", std::to_string(i), "Go here!", {0.5f, 0.5f},
                                   {x, -120}, {240, 80}, Grass);
        maps.SelectButton.push_back(&pick.gameObject());
    }
    AddCallButton(box.transform(), maps, "HidePanel", "", "Done", {0.5f, 0}, {0, 50}, {200, 70}, Berry);
    CloseOnBack(maps.PanelBG, [&maps] { maps.HidePanel(); });
    // The tall giraffe: two fingers zoom the home's camera in and out.
    home.camera->gameObject().AddComponent<PinchZoom>();
}

void BuildCrocodileHome() {
    // The home is built here and not handed in, so MenuRoot can be looked up only after this call.
    Home home = HomeScene::BuildWithMenu(PlayerType::Crocodile);
    Transform& root = MenuRoot();
    auto& croc = GameObject::Create("UICrocodile", &root).AddComponent<UICrocodile>();
    croc.AudioSet = &ExtrasAudio();
    croc.ClickAudio = Loader::LoadAudio("Click");

    auto& buttons = ui::Create<ui::Widget>("SelectButtons", root);
    buttons.Place({0.5f, 0}, {0, 70}, {700, 100});
    buttons.raycastTarget = false;
    croc.SelectButtons = &buttons.gameObject();
    AddCallButton(buttons.transform(), croc, "SelectDress", "", "Dress up", {0.5f, 0.5f}, {-130, 0}, {220, 90}, Berry);
    AddCallButton(buttons.transform(), croc, "LoadPipesScene", "", "Pipes", {0.5f, 0.5f}, {130, 0}, {220, 90}, Sky);
    auto& done = AddCallButton(root, croc, "HideDress", "", "Done", {0.5f, 0}, {0, 70}, {220, 90}, Grass);
    croc.ButtonBack = &done.gameObject();
    CloseOnBack(croc.ButtonBack, [&croc] { croc.HideDress(); });

    auto& coins = AddModal(root, "AddCoinPanel", {640, 320});
    AddLabel(coins.transform(), "Text", "Not enough coins yet!", {0.5f, 1}, {0, -80}, {600, 60}, 40).bold = true;
    // A reference to the object in the scene, not a local copy, so the closure below stays valid
    // after this function returns.
    GameObject& coinPanel = coins.transform().parent()->gameObject();
    AddButton(coins.transform(), "CloseAddCoin", "OK", {0.5f, 0}, {0, 70}, {220, 90}, Grass)
        .AddListener([&coinPanel] { coinPanel.SetActive(false); });

    WardrobeScenes::AnimalWardrobe w;
    w.ui = &root;
    w.typeParent = &buttons.transform();
    w.animal = &home.character->gameObject();
    w.name = "Crocodile";
    w.type = PlayerType::Crocodile;
    w.coinPanel = &coinPanel;
    w.audio = &ExtrasAudio();
    // The cast isn't checked at run time. It relies on AddAnimalWardrobe making a DressControl3
    // for the crocodile, so a change of `w.type` has to be matched here.
    croc.DressControl = static_cast<DressControl3*>(&WardrobeScenes::AddAnimalWardrobe(w));
    // The menu's "Dress" opens the same wardrobe as "Dress up": the crocodile dresses at home.
    Rewire("GoDress", croc, "SelectDress");
    // The wardrobe was given the same root after this panel was made. Moving the panel to the end
    // draws it above whatever has been added there since.
    coinPanel.transform().SetAsLastSibling();
}

void AddSnowMan(Home& home) {
    GameObject& snowman = GameObject::Create("SnowMan");
    snowman.transform().localPosition = {1.4f, 0, 2.5f};  // beside the path to the butterfly
    CreatePrimitive("Bottom", PrimitiveType::Sphere, &snowman.transform(), {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, Color::white());
    CreatePrimitive("Top", PrimitiveType::Sphere, &snowman.transform(), {0, 1.1f, 0}, {0.6f, 0.6f, 0.6f}, Color::white());
    // A cylinder stands upright by itself; the turn of 90 degrees about X lays it along Z, so that
    // it sticks out of the face.
    CreatePrimitive("Nose", PrimitiveType::Cylinder, &snowman.transform(), {0, 1.1f, -0.34f}, {0.07f, 0.12f, 0.07f},
                    Color::Hex(0xFF8C42))
        .transform()
        .localRotation = Quaternion::Euler(90, 0, 0);
    for (int side = -1; side <= 1; side += 2)
        CreatePrimitive("Eye", PrimitiveType::Sphere, &snowman.transform(), {0.11f * float(side), 1.2f, -0.27f},
                        {0.07f, 0.07f, 0.07f}, Color::Hex(0x2B2D42));
    auto& area = snowman.AddComponent<BoxCollider>();  // the stretch of the walk where it snows
    // A trigger reports what enters and blocks nothing. With the snowman at (1.4, 0, 2.5) the area
    // covers x from -0.1 to 2.9 and z from 1 to 4, up to a height of 1.2.
    area.isTrigger = true;
    area.center = {0, 0.6f, 0};
    area.size = {3.0f, 1.2f, 3.0f};
    auto& snow = GameObject::Create("Partic1", &snowman.transform()).AddComponent<ParticleSystem>();
    snow.transform().localPosition = {0, 2.2f, 0};
    snow.startColor = Color::white();
    snow.startSpeed = 0.6f;
    snow.startSize = 0.12f;
    snow.startLifetime = 2;
    // At 25 flakes a second, each living 2 seconds, about 50 are in the air at once.
    snow.emissionRate = 25;
    snow.playOnAwake = false;
    auto& man = snowman.AddComponent<SnowMan>();
    man.Partic1 = &snow;
    man.AudioSet = &ExtrasAudio();
    man.SnowAudio = Loader::LoadAudio("Jingle");

    // The walker carries a small kinematic body, so that the trigger sees it pass while its
    // transform moves it.
    GameObject& sensor = GameObject::Create("SnowSensor", &home.character->transform());
    sensor.tag = "Player";
    // With a radius of 0.3 around 0.5 the ball spans heights from 0.2 to 0.8 above the character's
    // origin, inside the area's 0 to 1.2 when the walker is on level ground.
    sensor.transform().localPosition = {0, 0.5f, 0};
    sensor.AddComponent<SphereCollider>().radius = 0.3f;
    // Kinematic, so gravity and pushes don't move it away from the character it hangs on.
    sensor.AddComponent<Rigidbody>().isKinematic = true;
}

}  // namespace ExtrasScenes
