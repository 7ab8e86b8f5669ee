/*
 * Assembles the panda's home scene in one pass. Build takes the character and the menu from
 * HomeScene, regroups the menu's main panel with the panda's own buttons, then adds the tutorial
 * overlay, the ground, the rag doll, the navigation agent and the drag handle. The helpers find
 * body parts by path under the panda, so those parts have to exist before the helpers run. The
 * last steps connect the pieces to PandaControl and DragPlayer, which take over from there. Parts
 * needed only later, such as the second dance button, the fight group and the tip box, are created
 * switched off.
 */
#include "character/PandaHome.h"

#include "character/DragPlayer.h"
#include "character/HomeScene.h"
#include "character/PandaControl.h"
#include "dressup/WardrobeScenes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagDoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"
#include "shell/UIOutDoor.h"

using engine::GameObject;
using engine::LimbShape;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace {
namespace ui = engine::ui;

// The rag doll under the panda: its limbs stand for the body's parts and carry the names the
// drag looks for.
void BuildRagDoll(GameObject& panda) {
    int puppet = engine::LayerMask::Define("Puppet");
    // The limbs lie inside the body's own touch shapes and overlap at the joints.
    engine::Physics::IgnoreLayerCollision(puppet, puppet);
    engine::Physics::IgnoreLayerCollision(puppet, engine::LayerMask::Define("PlayerAni"));
    GameObject& g = GameObject::Create("Puppet", &panda.transform());
    auto& doll = g.AddComponent<engine::RagDoll>();
    // The doll component sits on a child object, but its root is the panda itself and its limbs
    // are bound to transforms under the panda's "Body".
    doll.root = &panda;
    doll.layer = puppet;
    Transform& t = panda.transform();
    // The pelvis has no parent limb (-1). Its returned index becomes the parent of the five other
    // limbs, so it must be added first.
    int pelvis = doll.AddLimb("Bip001 Pelvis", *t.Find("Body"), LimbShape::Box({1.0f, 1.15f, 0.85f}, {0, 0.95f, 0}), -1, 8);
    doll.AddLimb("Bip001 Head", *t.Find("Body/Head"), LimbShape::Sphere(0.45f), pelvis, 2, {0, -0.42f, 0}, 30);
    doll.AddLimb("Bip001 L Hand", *t.Find("Body/ArmL"), LimbShape::Capsule(0.15f, 0.75f, {0, -0.3f, 0}), pelvis, 1);
    doll.AddLimb("Bip001 R Hand", *t.Find("Body/ArmR"), LimbShape::Capsule(0.15f, 0.75f, {0, -0.3f, 0}), pelvis, 1);
    doll.AddLimb("Bip001 L Foot", *t.Find("Body/LeftFeet"), LimbShape::Box({0.45f, 0.3f, 0.6f}), pelvis, 1.5f,
                 {0, 0.3f, 0.1f}, 35);
    doll.AddLimb("Bip001 R Foot", *t.Find("Body/RightFeet"), LimbShape::Box({0.45f, 0.3f, 0.6f}), pelvis, 1.5f,
                 {0, 0.3f, 0.1f}, 35);
    g.AddComponent<engine::RagDollBehaviour>();
}

// The points the pointing hand shows: the tips of the hands and the feet.
std::vector<engine::Weak<GameObject>> GuideTargets(GameObject& panda) {
    struct Point {
        const char* part;
        Vector3 at;
    };
    // The order is left hand, right hand, left foot, right foot, as in Tips. An index means the
    // same limb in both lists, so a change here needs the same change there.
    const Point points[] = {{"Body/ArmL", {-0.05f, -0.55f, -0.1f}}, {"Body/ArmR", {0.05f, -0.55f, -0.1f}},
                            {"Body/LeftFeet", {0, 0, -0.3f}}, {"Body/RightFeet", {0, 0, -0.3f}}};
    std::vector<engine::Weak<GameObject>> targets;
    int i = 0;
    for (const Point& p : points) {
        GameObject& g = GameObject::Create("GuideTarget_" + std::to_string(i++), panda.transform().Find(p.part));
        // The offset is turned with the limb but not scaled by it, so it is a distance in world
        // units. For an unrotated left arm the target lies 0.55 below the limb's origin and 0.05
        // to its negative x side. The parent is dereferenced, so each part named above must exist.
        g.transform().SetPosition(g.transform().parent()->TransformPoint({}) +
                                  g.transform().parent()->rotation() * p.at);
        // The list holds weak references; the targets live and die with the limbs they hang from.
        targets.push_back(&g);
    }
    return targets;
}

// A badge inviting the child to watch an ad, on a button's corner.
void Badge(ui::Button& button) {
    auto& badge = ui::Create<ui::Panel>("Sprite", button);
    badge.Place({1, 1}, {-6, -6}, {46, 46});
    badge.color = Berry;
    // A press on the badge has to reach the button beneath it.
    badge.raycastTarget = false;
    AddLabel(badge.transform(), "Label", "AD", {0.5f, 0.5f}, {0, 0}, {46, 40}, 22).bold = true;
    badge.gameObject().SetActive(false);
}

// The fight button's pulse, switched on when the button first appears.
std::shared_ptr<engine::AnimatorController> Pulse() {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip pulse;
    // The scale grows to 1.12 halfway and returns to 1. It ends where it began, so the loop has no
    // visible jump.
    engine::AnimationCurve grow{{0, 1}, {0.5f, 1.12f}, {1, 1}};
    pulse.Add("", engine::AnimatedProperty::ScaleX, grow).Add("", engine::AnimatedProperty::ScaleY, grow);
    c->State("pulse", "", 0.8f).Loop().Motion(pulse);
    return c;
}

// The panda's buttons along the bottom edge, inside the menu's main panel.
void BuildButtons(Transform& main) {
    const Vector2 size{190, 96};
    // The three slots are centred at -230, 0 and 230 from the bottom middle. With buttons 190
    // wide, that leaves 40 between neighbours.
    auto& dance1 = AddButton(main, "ButtonAction6", "Dance 1", {0.5f, 0}, {-230, 64}, size, engine::Color::Hex(0xF7A1E4));
    Badge(dance1);
    auto& dance2 = AddButton(main, "ButtonAction7", "Dance 2", {0.5f, 0}, {0, 64}, size, engine::Color::Hex(0xB892FF));
    Badge(dance2);
    // Glow and fight button share a parent, so one switch shows or hides both, while the glow
    // still has a switch of its own.
    auto& group = ui::Create<ui::Widget>("ButtonAction8", main);
    group.Place({0.5f, 0}, {230, 64}, {250, 150});
    group.raycastTarget = false;
    auto& glow = ui::Create<ui::Panel>("BGCircle", group);
    glow.Place({0.5f, 0.5f}, {0, 0}, {240, 140});
    glow.color = engine::Color::Hex(0xFFF176, 0.85f);
    glow.raycastTarget = false;
    glow.gameObject().SetActive(false);
    auto& fight = AddButton(group.transform(), "ButtonFight", "Fight!", {0.5f, 0.5f}, {0, 0}, size, Berry);
    auto& pulse = fight.gameObject().AddComponent<engine::Animator>();
    pulse.controller = Pulse();
    pulse.SetEnabled(false);
    group.gameObject().SetActive(false);
    // With the fight group and this button hidden, "Dance 1" is the only one of the three that
    // shows at first.
    dance2.gameObject().SetActive(false);
}

// The pointing hand and the tip box, hidden until the tutorial.
void BuildGuide(Transform& root) {
    auto& guide = ui::Create<ui::Widget>("Panel_Guide", root);
    guide.Stretch();
    // The guide covers the whole root, so it must let touches through to the limbs the child is
    // asked to drag.
    guide.raycastTarget = false;
    auto& hand = ui::Create<ui::Image>("Hand", guide);
    hand.Place({0, 0}, {0, 0}, {110, 110});
    // At 110 by 110 the pivot lies about 46 across and 107 up in the image, so placing the hand
    // puts that spot on the target, not the image's centre.
    hand.pivot = {0.42f, 0.97f};  // the fingertip points at the limb
    hand.sprite = "Textures/PandaHand";
    hand.raycastTarget = false;
    hand.gameObject().SetActive(false);
    auto& box = ui::Create<ui::Panel>("GuideTipsBoder", guide);
    box.Place({0.5f, 1}, {0, -70}, {700, 96});
    box.color = Paper;
    box.raycastTarget = false;
    auto& label = AddLabel(box.transform(), "Label", "", {0.5f, 0.5f}, {0, 0}, {680, 80}, 46);
    label.bold = true;
    label.color = Ink;
    box.gameObject().SetActive(false);
}

// The ground the body falls on and the panda walks back across.
void MakeGroundWalkable() {
    GameObject* ground = GameObject::Find("Ground");
    // Without a ground object the rest of the home is still built, only with no walkable surface.
    if (!ground) return;
    auto& box = ground->AddComponent<engine::BoxCollider>();
    box.size = {10, 0.2f, 10};  // the plane is 10 units across before its scale
    // A box 0.2 thick centred at -0.1 reaches from -0.2 to 0, so its top lies level with the
    // plane.
    box.center = {0, -0.1f, 0};
    ground->AddComponent<engine::NavMeshWalkable>();
}
}  // namespace

namespace PandaHome {

void Build() {
    HomeScene::Home home = HomeScene::BuildWithMenu(PlayerType::Panda);
    GameObject& panda = home.character->gameObject();
    // Relies on BuildWithMenu having made a menu that has a parent and a MainPanel.
    UIOutDoor* menu = GameObject::FindObjectOfType<UIOutDoor>();
    Transform& root = *menu->transform().parent();

    // The menu's buttons sit in "Panel_Main", which the tutorial hides as a whole.
    GameObject& mainPanel = *menu->MainPanel;
    auto& panelMain = ui::Create<ui::Widget>("Panel_Main", root);
    panelMain.Stretch();
    panelMain.raycastTarget = false;
    // The index is read before the main panel moves into the wrapper; afterwards it would be the
    // panel's place inside the wrapper.
    panelMain.transform().SetSiblingIndex(mainPanel.transform().GetSiblingIndex());
    mainPanel.transform().SetParent(&panelMain.transform(), false);
    BuildButtons(panelMain.transform());
    BuildGuide(root);
    // Puts the guide directly after "Panel_Main": if that is at 2, the guide goes to 3, ahead of
    // whatever already followed it.
    root.Find("Panel_Guide")->SetSiblingIndex(panelMain.transform().GetSiblingIndex() + 1);

    WardrobeScenes::DressTypesHome(home);
    MakeGroundWalkable();
    BuildRagDoll(panda);
    auto& nav = panda.AddComponent<engine::NavMeshAgent>();
    nav.speed = 1.8f;
    nav.angularSpeed = 360;
    // The agent starts disabled, so it does not steer the panda until it is switched on.
    nav.SetEnabled(false);

    GameObject& handle = GameObject::Create("MoveTarget");
    auto& handleBody = handle.AddComponent<engine::Rigidbody>();
    // Forces do not move a kinematic body, so through its joint the handle can pull a limb without
    // being pulled back.
    handleBody.isKinematic = true;
    handle.AddComponent<engine::ConfigurableJoint>();

    auto& control = panda.AddComponent<PandaControl>();
    control.PlayerNav = &nav;
    control.MenuRoot = &root.gameObject();
    control.StandsPos = GameObject::Find("PlayerPos");
    control.Targets = GuideTargets(panda);
    control.GuideTips.assign(std::begin(Tips), std::end(Tips));
    // Loads PandaTip0 to PandaTip3, matching Tips by index. The count is fixed here, so another
    // tip needs this loop changed too.
    for (int i = 0; i < 4; ++i) control.GuideTipClips.push_back(Loader::LoadAudio("PandaTip" + std::to_string(i)));
    control.Music1Clip = Loader::LoadAudio("PandaDance1");
    control.Music2Clip = Loader::LoadAudio("PandaDance2");
    control.FightClip = Loader::LoadAudio("PandaFight");
    control.ClickAudio = Loader::LoadAudio("Click");
    control.AudioSet = &GameObject::Create("PandaAudio").AddComponent<engine::AudioSource>();
    control.DragLeftHandClip = Loader::LoadAudio("PandaLeftHand");
    control.DragRightHandClip = Loader::LoadAudio("PandaRightHand");
    control.DragLeftFeetClip = Loader::LoadAudio("PandaLeftFoot");
    control.DragRightFeetClip = Loader::LoadAudio("PandaRightFoot");

    auto& drag = panda.AddComponent<DragPlayer>();
    drag.MoveTarget = &handle;
}

}  // namespace PandaHome
