/*
 * Assembles the eating scene from code: food templates, the room and camera, the cat with its
 * mouth trigger and head aiming, five props and the screen's two panels. Build runs the steps in
 * order, because the props hang on the cat's body parts and listen to its EatControl, and the
 * screen needs that control and the head. Nothing here runs per frame; the builders only fill in
 * the fields through which EatControl, EatItem and UIEatingScene work together later. Foods are
 * registered as templates under a path, and the screen keeps those same paths to create them on
 * demand.
 */
#include "games/eating/EatScene.h"

#include <string>
#include <vector>

#include "character/CharacterBody.h"
#include "character/stories/AimBoxing.h"
#include "engine/anim/AimSolver.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/eating/EatCatAnimator.h"
#include "games/eating/EatControl.h"
#include "games/eating/EatItem.h"
#include "games/eating/UIEatingScene.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;

namespace {
constexpr Vector3 kCatAt{0, 0, -5.9f};
// Serves as the aim point's first position and as both DefaultPos and TargetPos of AimBoxing, so
// nothing pulls the head aside before the first drag.
constexpr Vector3 kAimRest{0, 1.6f, -8};  // the aim point at rest: straight ahead of the face


// A food the finger carries: shapes under a root tagged "Food" with a sphere the mouth
// feels, and a kinematic body since it moves by its transform into a still trigger.
struct FoodLook {
    const char* name;
    const char* picture;   // its button's picture
    Color color, extra;
};
// The order matters: the first kButtonFoods entries get a button each, from index 0 up, so a food
// that should stay off the buttons belongs after them.
const FoodLook kFoods[] = {
    {"Apple", "EatApple", Color::Hex(0xE63946), Color::Hex(0x2BA84A)},
    {"Banana", "EatBanana", Color::Hex(0xFFD23F), Color::Hex(0x7A4A21)},
    {"Carrot", "EatCarrot", Color::Hex(0xFF8C1A), Color::Hex(0x2BA84A)},
    {"Cake", "EatCake", Color::Hex(0xFFB5C2), Color::Hex(0xE63946)},
    {"Fish", "EatFish", Color::Hex(0x3BA9FF), Color::Hex(0x16A2C4)},
    {"Cheese", "EatCheese", Color::Hex(0xFFC300), Color::Hex(0xE0A000)},
    {"Donut", "EatDonut", Color::Hex(0xFF6FB5), Color::Hex(0xC98A4B)},  // only from the random button
};
constexpr int kButtonFoods = 6;

// Registration and the screen's food lists both build their key here; a path written by hand
// elsewhere could fail to match a template.
std::string FoodPath(const FoodLook& f) { return std::string("Prefabs/Eat/") + f.name; }

// Picks the shapes by name, so a new entry in kFoods without a branch of its own gets the round
// body with a small ball on top, as Apple and Donut do. The tag has to be EatControl::FoodTag,
// since the mouth ignores colliders whose object carries another one.
GameObject& MakeFood(const FoodLook& f) {
    GameObject& root = GameObject::Create(f.name);
    root.tag = EatControl::FoodTag;
    const std::string name = f.name;
    if (name == "Banana") {
        CreatePrimitive("Shape", PrimitiveType::Capsule, &root.transform(), {}, {0.16f, 0.24f, 0.16f}, f.color)
            .transform().SetLocalEulerAngles({0, 0, 60});
    } else if (name == "Carrot") {
        CreatePrimitive("Shape", PrimitiveType::Capsule, &root.transform(), {}, {0.14f, 0.22f, 0.14f}, f.color);
        CreatePrimitive("Leaves", PrimitiveType::Sphere, &root.transform(), {0, 0.26f, 0}, {0.12f, 0.14f, 0.12f}, f.extra);
    } else if (name == "Cake" || name == "Cheese") {
        CreatePrimitive("Shape", name == "Cake" ? PrimitiveType::Cylinder : PrimitiveType::Box, &root.transform(), {},
                        {0.32f, 0.2f, 0.32f}, f.color);
        CreatePrimitive("Top", PrimitiveType::Sphere, &root.transform(), {0, 0.13f, 0}, {0.09f, 0.09f, 0.09f}, f.extra);
    } else if (name == "Fish") {
        CreatePrimitive("Shape", PrimitiveType::Sphere, &root.transform(), {}, {0.36f, 0.22f, 0.16f}, f.color);
        CreatePrimitive("Tail", PrimitiveType::Box, &root.transform(), {0.22f, 0, 0}, {0.1f, 0.2f, 0.04f}, f.extra);
    } else {
        CreatePrimitive("Shape", PrimitiveType::Sphere, &root.transform(), {}, {0.3f, 0.28f, 0.3f}, f.color);
        CreatePrimitive("Top", PrimitiveType::Sphere, &root.transform(), {0, 0.16f, 0}, {0.08f, 0.08f, 0.08f}, f.extra);
    }
    // One sphere of the same size serves whichever shapes were built, so the foods all meet the
    // mouth at the same distance from their centre.
    root.AddComponent<SphereCollider>().radius = 0.18f;
    auto& body = root.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    return root;
}

void RegisterFoods() {
    // The factory captures its own copy of the look, so it does not depend on the loop's reference
    // when it is called later.
    for (const FoodLook& f : kFoods) Templates::Register(FoodPath(f), [f]() -> GameObject& { return MakeFood(f); });
}

void BuildKitchen() {
    auto& g = GameObject::Create("Main Camera");
    g.tag = "MainCamera";
    // With the camera at z -10 and EatControl::DragDepthPoint at z -6.5, a dragged food stays 3.5
    // units in front of the camera. Moving the camera changes that depth, which EatControl
    // measures once in Start.
    g.transform().localPosition = {0, 1.1f, -10};  // looking along +z, square onto the food's plane
    auto& camera = g.AddComponent<Camera>();
    camera.fieldOfView = 50;
    camera.backgroundColor = Color::Hex(0xFFF1C9);
    CreatePrimitive("Wall", PrimitiveType::Box, nullptr, {0, 2, -3}, {14, 6, 0.2f}, Color::Hex(0xFFE3A3));
    CreatePrimitive("Window", PrimitiveType::Box, nullptr, {2.6f, 2.4f, -3.2f}, {1.6f, 1.2f, 0.05f}, Color::Hex(0x8FD8FF));
    CreatePrimitive("Floor", PrimitiveType::Box, nullptr, {0, -0.05f, -5}, {14, 0.1f, 6}, Color::Hex(0xC98A4B));
    CreatePrimitive("Table", PrimitiveType::Box, nullptr, {0, 0.35f, -6.9f}, {3.2f, 0.12f, 0.8f}, Color::Hex(0xFF8FA3));
}

// What the later builders need from the cat. The pointers refer to objects of the scene and own
// nothing.
struct Cat {
    GameObject* root = nullptr;
    BodyParts parts;
    EatControl* control = nullptr;
};

Cat BuildCat() {
    Cat cat;
    GameObject& root = GameObject::Create("Cat");
    root.transform().localPosition = kCatAt;
    cat.root = &root;
    cat.parts = BuildBody(root, LookOf(PlayerAniController::PlayerType::Cat));
    auto& animator = root.AddComponent<Animator>();
    animator.controller = EatCatAnimator::Build();
    // The mouth's trigger reaches forward to the food's plane; the cat's body makes the
    // trigger its own, so its entries reach EatControl on the cat.
    auto& body = root.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    // Being a child of the head, the trigger turns with it while the head follows the food. Along
    // z its centre is at -0.6 and its size 0.8, so in the head's space it spans -1.0 to -0.2, in
    // front of the face.
    GameObject& mouth = GameObject::Create("MouthTrigger", &cat.parts.head->transform());
    mouth.transform().localPosition = {0, -0.2f, -0.6f};
    auto& trigger = mouth.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {0.6f, 0.5f, 0.8f};

    // The eating sound has a source of its own because EatControl swaps the clip on it before
    // playing.
    GameObject& voice = GameObject::Create("EatVoice", &root.transform());
    auto& eatSound = voice.AddComponent<AudioSource>();

    GameObject& aimPoint = GameObject::Create("AimPoint");
    aimPoint.transform().localPosition = kAimRest;
    auto& aim = root.AddComponent<AimSolver>();
    aim.bone = cat.parts.head;
    aim.axis = {0, 0, -1};  // the face looks along -z
    aim.target = &aimPoint;
    aim.maxAngle = 35;
    // The solver and the AimBoxing below both start switched off; EatControl::MoveBegin enables
    // them when the first drag begins.
    aim.SetEnabled(false);
    auto& boxing = aimPoint.AddComponent<AimBoxing>();
    boxing.aim1 = &aim;
    boxing.pin = &aimPoint;
    boxing.DefaultPos = kAimRest;
    boxing.TargetPos = kAimRest;
    boxing.SetEnabled(false);

    // EatControl drives the animator, voice and aim made above, so it is wired last. It sits on
    // the root beside the rigid body, where the mouth's contacts arrive.
    auto& control = root.AddComponent<EatControl>();
    control.PlayerAnimator = &animator;
    control.AudioSet = &eatSound;
    control.EatClip = Loader::LoadAudio("EatChomp");
    control.AimIKSet = &aim;
    control.AimControl = &boxing;
    cat.control = &control;
    return cat;
}

// A prop: its shapes under `parent`, hidden until its trick; a sway while it shows.
EatItem& AddProp(Cat& cat, const char* name, int action, float seconds, Transform& parent,
                 std::vector<std::pair<const char*, float>> sounds) {
    // The component lives on a separate holder and not on the child it shows and hides, so that
    // hiding the shapes does not switch off the component that must show them again.
    GameObject& holder = GameObject::Create(std::string(name) + "Item");
    auto& item = holder.AddComponent<EatItem>();
    item.playerControl = cat.control;
    item.CurrentAniType = action;
    item.MoveTime = seconds;
    item.AudioSet = &holder.AddComponent<AudioSource>();
    // Clip and time are added together, which keeps the two lists index-parallel. A clip that came
    // back null still takes its place, and EatItem::PlayClip skips it when its time comes.
    for (auto& [clip, at] : sounds) {
        item.clips.push_back(Loader::LoadAudio(clip));
        item.clipTimes.push_back(at);
    }
    // The child hangs on the given body part and so moves with it; the shapes added later use that
    // part's space.
    GameObject& child = GameObject::Create(name, &parent);
    item.ChildItem = &child;
    return item;
}

void BuildProps(Cat& cat) {
    Transform& head = cat.parts.head->transform();
    Transform& body = cat.parts.body->transform();
    // Indexed by action number minus one: the burp is action 4 and takes seconds[3], which is 2 s.
    const float seconds[] = {3, 3, 3, 2, 3};  // each as long as its trick

    // The sound times count from the moment the prop shows. They are kept below the prop's
    // seconds, because HideItem does not cancel sounds that are still waiting.
    auto& bib = AddProp(cat, "Bib", 1, seconds[0], body, {{"EatMunch", 0.4f}, {"EatYum", 1.6f}});
    CreatePrimitive("Cloth", PrimitiveType::Box, &bib.ChildItem->transform(), {0, 1.3f, -0.5f}, {0.7f, 0.45f, 0.04f},
                    Color::Hex(0xFFFFFF));
    CreatePrimitive("Dots", PrimitiveType::Box, &bib.ChildItem->transform(), {0, 1.28f, -0.53f}, {0.5f, 0.08f, 0.02f},
                    Color::Hex(0x7FD3FF));

    auto& plate = AddProp(cat, "Plate", 2, seconds[1], head, {{"EatSpin", 0.2f}});
    auto& dish = CreatePrimitive("Dish", PrimitiveType::Cylinder, &plate.ChildItem->transform(), {0, 0.62f, 0},
                                 {0.9f, 0.03f, 0.9f}, Color::Hex(0x8FD8FF));
    auto& spin = plate.ChildItem->AddComponent<Animation>();
    AnimationClip turn;
    // The track finds its target by the name "Dish", so renaming the primitive above would stop
    // the spin. The curve runs from 0 to 360 degrees, which are the same pose, so the loop has no
    // visible jump.
    turn.Add("Dish", AnimatedProperty::RotationY, AnimationCurve::Linear(0, 0, 1, 360));
    spin.AddClip(turn, "Spin", 0.5f, WrapMode::Loop);
    spin.clip = "Spin";
    (void)dish;

    auto& hat = AddProp(cat, "PartyHat", 3, seconds[2], head, {{"EatHorn", 0.1f}, {"EatHorn", 1.5f}});
    const Color stripes[] = {Color::Hex(0xFF6FB5), Color::Hex(0xFFD23F), Color::Hex(0x8BD346)};
    // Each tier sits 0.14 higher and is 0.12 narrower than the one below: heights 0.5, 0.64, 0.78
    // and widths 0.42, 0.3, 0.18. The pompom at 0.92 takes the next step up.
    for (int i = 0; i < 3; ++i)
        CreatePrimitive("Tier", PrimitiveType::Cylinder, &hat.ChildItem->transform(), {0, 0.5f + 0.14f * float(i), 0},
                        {0.42f - 0.12f * float(i), 0.08f, 0.42f - 0.12f * float(i)}, stripes[i]);
    CreatePrimitive("Pompom", PrimitiveType::Sphere, &hat.ChildItem->transform(), {0, 0.92f, 0}, {0.14f, 0.14f, 0.14f},
                    Color::Hex(0xFFFFFF));

    auto& burp = AddProp(cat, "BurpCloud", 4, seconds[3], head, {{"EatBurp", 0.5f}});
    // The puffs drift sideways and away from the face: x is -0.15, 0, 0.15 and z is -0.75, -0.85,
    // -0.95, while i % 2 lifts only the middle one.
    for (int i = 0; i < 3; ++i)
        CreatePrimitive("Puff", PrimitiveType::Sphere, &burp.ChildItem->transform(),
                        {0.15f * float(i - 1), 0.05f + 0.08f * float(i % 2), -0.75f - 0.1f * float(i)},
                        {0.22f, 0.18f, 0.18f}, Color::Hex(0xD9F2D0));

    auto& lolly = AddProp(cat, "Lollipop", 5, seconds[4], head, {{"EatLick", 0.5f}});
    CreatePrimitive("Stick", PrimitiveType::Cylinder, &lolly.ChildItem->transform(), {0.25f, -0.45f, -0.55f},
                    {0.04f, 0.2f, 0.04f}, Color::Hex(0xFFFFFF));
    CreatePrimitive("Candy", PrimitiveType::Sphere, &lolly.ChildItem->transform(), {0.25f, -0.2f, -0.58f},
                    {0.26f, 0.26f, 0.08f}, Color::Hex(0xFF6FB5));

    // Hidden only after the shapes are in place, and in agreement with IsMove, which starts false.
    // A child left active would be on view before its action was ever asked for.
    for (EatItem* item : {&bib, &plate, &hat, &burp, &lolly}) item->ChildItem->SetActive(false);
}

ui::Button& FoodButton(Transform& panel, const FoodLook& f, int i) {
    // Buttons 0 to 2 go down the left edge and 3 to 5 down the right, at heights 150, -10 and
    // -170. For i = 4 that is x -120 from the right edge and y 150 - 1 * 160 = -10.
    const float x = i < 3 ? 120.f : -120.f;
    const Vector2 anchor{i < 3 ? 0.f : 1.f, 0.5f};
    auto& button = AddButton(panel, "FoodButton_" + std::to_string(i), "", anchor, {x, 150 - float(i % 3) * 160},
                             {180, 150}, Paper);
    auto& picture = ui::Create<ui::Image>("Picture", button);
    picture.Place({0.5f, 0.5f}, {0, 8}, {120, 120});
    picture.sprite = std::string("Textures/") + f.picture;
    picture.preserveAspect = true;
    // The picture covers much of the button, so it must let presses through to it.
    picture.raycastTarget = false;
    return button;
}

void BuildFeedingPanel(Transform& root, UIEatingScene& screen) {
    auto& panel = ui::Create<ui::Widget>("DragEatPanel", root);
    panel.Stretch();
    // The panel is stretched over its parent, so it must not catch presses meant for what lies
    // beneath; its buttons still take theirs.
    panel.raycastTarget = false;
    screen.DragEatPanel = &panel.gameObject();
    // Button and path are added in the same pass because UIEatingScene::PressFood uses the
    // button's index to look up the path.
    for (int i = 0; i < kButtonFoods; ++i) {
        screen.FoodButton.push_back(&FoodButton(panel.transform(), kFoods[i], i));
        screen.Foods.push_back(FoodPath(kFoods[i]));
    }
    for (const FoodLook& f : kFoods) screen.RandomFoods.push_back(FoodPath(f));
    auto& random = AddButton(panel.transform(), "RandomButton", "", {0.5f, 0}, {-120, 80}, {150, 130}, Berry);
    auto& star = ui::Create<ui::Image>("Picture", random);
    star.Place({0.5f, 0.5f}, {0, 0}, {110, 110});
    star.sprite = "Textures/EatRandom";
    star.raycastTarget = false;
    screen.RandomButton = &random;
    AddCallButton(panel.transform(), screen, "HideDragPanel", "", "Tricks", {0.5f, 0}, {120, 80}, {190, 110}, Sky);

    // An invisible mark for the guide hand's start, beside the first food button, which stands at
    // {120, 150} from the same anchor.
    auto& start = ui::Create<ui::Widget>("StartPos", panel);
    start.Place({0, 0.5f}, {150, 150}, {10, 10});
    start.raycastTarget = false;
    screen.StartPos = &start;
    // The hand is a child of the canvas root and not of the panel, so hiding the panel does not
    // hide it; HideDragPanel calls HideGuide for that.
    auto& hand = ui::Create<ui::Image>("GuideHand", root);
    hand.Place({0, 0}, {0, 0}, {110, 110});
    hand.pivot = {0.42f, 0.9f};  // the fingertip
    hand.sprite = "Textures/EatHand";
    hand.raycastTarget = false;
    screen.GuideHand = &hand;
    // The scene opens on the tricks panel; ShowDragPanel swaps the two.
    panel.gameObject().SetActive(false);
}

void BuildTricksPanel(Transform& root, UIEatingScene& screen) {
    auto& panel = ui::Create<ui::Widget>("ClickEatPanel", root);
    panel.Stretch();
    panel.raycastTarget = false;
    screen.ClickEatPanel = &panel.gameObject();
    const Color colors[] = {Sun, Sky, Berry, Grass, Color::Hex(0xF7A1E4)};
    int i = 0;
    for (const auto& t : EatCatAnimator::Tricks()) {
        // The first three tricks fill the left column and the rest the right, so i = 4 lands at
        // 170 - 1 * 160 = 10. At i = 5 a button would stand at -150 and overlap "Feed me!" at
        // -250, since both are 120 high.
        const bool left = i < 3;
        // The action number travels as text, and UIEatingScene::ClickFood parses it back.
        AddCallButton(panel.transform(), screen, "ClickFood", std::to_string(t.number), t.caption,
                      {left ? 0.f : 1.f, 0.5f}, {left ? 130.f : -130.f, 170 - float(left ? i : i - 3) * 160}, {210, 120},
                      colors[i % 5]);
        ++i;
    }
    AddCallButton(panel.transform(), screen, "ShowDragPanel", "", "Feed me!", {1, 0.5f}, {-130, -250}, {210, 120},
                  Color::Hex(0xFFA94D));
}
}  // namespace

namespace EatScene {

void Build() {
    RegisterFoods();
    BuildKitchen();
    Cat cat = BuildCat();
    BuildProps(cat);

    auto& canvas = ui::CreateCanvas("UI Root");
    auto& screenObject = GameObject::Create("UIEatingScene", &canvas.transform());
    auto& screen = screenObject.AddComponent<UIEatingScene>();
    screen.AudioSet = &screenObject.AddComponent<AudioSource>();
    screen.ClickSound = Loader::LoadAudio("EatClick");
    screen.EatSet = cat.control;
    // The guide hand's goal has the mouth trigger's height and lies inside its depth, so the hand
    // points to where a food is really felt.
    GameObject& mouthPoint = GameObject::Create("EndPos", &cat.parts.head->transform());
    mouthPoint.transform().localPosition = {0, -0.2f, -0.5f};
    screen.EndPos = &mouthPoint;
    BuildTricksPanel(canvas.transform(), screen);
    BuildFeedingPanel(canvas.transform(), screen);
    AddCallButton(canvas.transform(), screen, "BackToGameScene", "", "Home", {0, 1}, {110, -70}, {180, 100}, Berry);
}

}  // namespace EatScene
