// The park's playground: two spring riders boarded by a tap, the swing and two
// trampolines, all a few steps from the start.
#include <memory>
#include <vector>

#include "character/stories/MoveKingKongHand.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/park/MixingCameraBlend.h"
#include "games/park/ParkContent.h"
#include "games/park/RideControl.h"
#include "games/park/RotatingScript.h"
#include "games/park/SwingControl.h"
#include "games/park/TouchSwing.h"
#include "games/park/TrampolineControl.h"
#include "games/park/UIThemePark.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;

namespace Park::Content {

namespace {
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kSpring = Color::Hex(0x9AA5B1);
constexpr Color kRopeColor = Color::Hex(0xE8D5A8);
constexpr Color kWood = Color::Hex(0x9B6B43);

// A clip that swings `path` about `axis` by +-`degrees`, once a cycle.
AnimationClip Rock(const std::string& path, AnimatedProperty axis, float degrees) {
    AnimationClip clip;
    // The first and last keys are both 0, so a looping cycle joins without a jump. `path` is
    // looked up from the object that carries the animation, so that object must have a child of
    // this name.
    clip.Add(path, axis, AnimationCurve({{0, 0}, {0.25f, degrees}, {0.5f, 0}, {0.75f, -degrees}, {1, 0}}));
    return clip;
}

// A fat down-pointing arrow that bobs and turns over a ride.
GameObject& Arrow(Transform& parent, Vector3 at, Color color) {
    // Two nested objects: the outer one holds the place `at`, the inner one moves. The clip writes
    // Bob's own height, 0 to 0.3, so it doesn't overwrite the arrow's place over the ride.
    GameObject& arrow = GameObject::Create("Arrow", &parent);
    arrow.transform().localPosition = at;
    GameObject& bob = GameObject::Create("Bob", &arrow.transform());
    Part("Shaft", PrimitiveType::Box, &bob.transform(), {0, 0.35f, 0}, {0.22f, 0.5f, 0.22f}, color);
    auto& tip = Part("Tip", PrimitiveType::Box, &bob.transform(), {0, 0, 0}, {0.42f, 0.42f, 0.22f}, color);
    // Turned by 45 degrees, the square stands on a corner. That corner lies about 0.3 below its
    // centre (0.42 x 1.414 / 2) and makes the arrow's point, while the shaft covers the upper
    // corner.
    tip.transform().localRotation = Quaternion::Euler(0, 0, 45);
    auto& spin = bob.AddComponent<RotatingScript>();
    // Only the turn about y is wanted; a value left on x or z would tumble the arrow.
    spin.xRotation = spin.zRotation = 0;
    spin.yRotation = 1;
    spin.SpeedRotation = 2;
    auto& up = arrow.AddComponent<Animation>();
    AnimationClip clip;
    clip.Add("Bob", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.5f, 0.3f}, {1, 0}}));
    up.AddClip(clip, "Bob", 1, WrapMode::Loop);
    return arrow;
}

// The exit buttons and hints over the playground.
Transform& PlaygroundCanvas() {
    static Weak<GameObject> made;  // one a scene
    // The static outlives the scene, but the weak pointer reads null once its canvas is destroyed,
    // so the next scene builds a new canvas instead of using a dead one.
    if (GameObject* g = made.get()) return g->transform();
    auto& canvas = ui::CreateCanvas("PlaygroundPanel", {1280, 720}, 5);
    made = &canvas.gameObject();
    return canvas.transform();
}

// One row of data for TapRide. `yaw` is in degrees about y: 0 faces +z and 90 faces +x. `name`
// prefixes the ride's objects and ends its exit button's name, so it should differ between riders.
struct Rider {
    const char* name;
    Vector3 at;
    float yaw;      // which way the rider faces
    Color body, trim;
};

// Splits the ride into a still part (pad, spring, arrow) and the Rocker, which carries the figure
// and the seat. Whatever should tilt with the child must hang below the Rocker.
void TapRide(const Rider& r) {
    GameObject& ride = GameObject::Create(std::string(r.name) + "Ride");
    ride.transform().localPosition = r.at;
    Part("Pad", PrimitiveType::Cylinder, &ride.transform(), {0, 0.02f, 0}, {1.8f, 0.02f, 1.8f}, Color::Hex(0xFF924C));
    Part("Spring", PrimitiveType::Cylinder, &ride.transform(), {0, 0.25f, 0}, {0.25f, 0.25f, 0.25f}, kSpring);
    GameObject& rocker = GameObject::Create("Rocker", &ride.transform());
    rocker.transform().localPosition = {0, 0.5f, 0};
    rocker.transform().localRotation = Quaternion::Euler(0, r.yaw, 0);
    // The scale acts before the turn: after 90 degrees about x, the y scale of 0.45 runs along the
    // rider's length and the z scale of 0.9 becomes its height.
    Part("Body", PrimitiveType::Capsule, &rocker.transform(), {0, 0.2f, 0}, {0.55f, 0.45f, 0.9f}, r.body)
        .transform()
        .localRotation = Quaternion::Euler(90, 0, 0);
    Part("Head", PrimitiveType::Sphere, &rocker.transform(), {0, 0.65f, 0.55f}, Vector3::one() * 0.5f, r.body);
    Part("Beak", PrimitiveType::Sphere, &rocker.transform(), {0, 0.6f, 0.82f}, {0.25f, 0.12f, 0.25f}, r.trim);
    for (float x : {-0.12f, 0.12f})
        Part("Eye", PrimitiveType::Sphere, &rocker.transform(), {x, 0.75f, 0.76f}, Vector3::one() * 0.08f,
             MenuWidgets::Ink);
    Part("Handle", PrimitiveType::Cylinder, &rocker.transform(), {0, 0.72f, 0.3f}, {0.06f, 0.25f, 0.06f}, r.trim)
        .transform()
        .localRotation = Quaternion::Euler(0, 0, 90);
    // The tap target and seat: turned so that the character, seated at the ride's own angle
    // (75, 90, 90), sits upright facing along the rider.
    GameObject& seat = GameObject::Create(std::string(r.name) + "Seat", &rocker.transform());
    seat.tag = "GameController";
    const Quaternion facing = Quaternion::Euler(0, r.yaw, 0);
    // Undoes the seated angle in advance: a character at kSeatRotation below the seat ends at
    // facing * inverse(kSeatRotation) * kSeatRotation, which is just `facing`.
    const Quaternion turn = facing * Quaternion::Euler(RideControl::kSeatRotation).inverse();
    seat.transform().SetRotation(turn);
    // The same trick for the place: adding turn * kSeatPosition back gives the point 0.75 above
    // the ride's foot, whatever the constant is. Both setters work in world space, so the ride and
    // the Rocker must already stand in their final pose here.
    seat.transform().SetPosition(r.at + Vector3{0, 0.75f, 0} - turn * RideControl::kSeatPosition);
    Box(seat, Vector3::one() * 1.1f);

    Arrow(ride.transform(), {0, 2.6f, 0}, Color::Hex(0xFF3B6B));
    auto& animation = ride.AddComponent<Animation>();
    // The Animation sits on the ride, so "Rocker" is found as its direct child. Renaming or
    // reparenting the Rocker means changing this path as well.
    animation.AddClip(Rock("Rocker", AnimatedProperty::RotationX, 12), "Rock", 1.2f, WrapMode::Loop);
    animation.clip = "Rock";
    // The rocking waits to be started, so the rider stands still when the scene opens.
    animation.playAutomatically = false;
    auto& tune = ride.AddComponent<AudioSource>();
    tune.clip = Loader::LoadAudio("ParkSpringTune");
    tune.loop = true;
    auto& control = ride.AddComponent<RideControl>();
    control.Ani = &animation;
    control.AudioSet = &tune;
    // Both riders' exit buttons sit at the same spot in the lower right corner, and the swing's
    // button overlaps it. They start hidden, and two shown together would cover each other.
    auto& exit = MenuWidgets::AddButton(PlaygroundCanvas(), std::string("Exit") + r.name, "Off", {1, 0}, {-130, 100},
                                        {200, 120}, MenuWidgets::Berry);
    // The method is named by a string, so renaming RideControl's Exit must be matched here.
    exit.AddCall(&control, "Exit");
    exit.gameObject().SetActive(false);
    control.ExitButton = &exit.gameObject();
}

// The swing's animator: "MoveExtent" above 0.05 swings it gently, above 0.75 high.
std::shared_ptr<AnimatorController> SwingController() {
    auto c = std::make_shared<AnimatorController>();
    c->Float("MoveSpeed").Float("MoveExtent");
    c->State("rest", "", 1).Loop();
    // Both swinging states turn the same Pivot about the same axis, 16 or 34 degrees to each side,
    // so a blend between them changes how far the swing goes.
    c->State("swing", "", 2).Loop().Motion(Rock("Pivot", AnimatedProperty::RotationX, 16));
    c->State("swingHigh", "", 1.7f).Loop().Motion(Rock("Pivot", AnimatedProperty::RotationX, 34));
    // The states form a chain with no direct way between rest and swingHigh. With "MoveExtent" at
    // 0.8 the swing passes from rest through swing to swingHigh, and at 0 it comes back the same
    // way. The comparisons are strict, so a value of exactly 0.75 keeps the current state.
    c->Transition("rest", "swing").Greater("MoveExtent", 0.05f).Duration(0.4f);
    c->Transition("swing", "swingHigh").Greater("MoveExtent", 0.75f).Duration(0.6f);
    c->Transition("swingHigh", "swing").Less("MoveExtent", 0.75f).Duration(0.6f);
    c->Transition("swing", "rest").Less("MoveExtent", 0.05f).Duration(0.6f);
    return c;
}

// The guide hand: a pointing hand that bobs over the swing.
GameObject& GuideHand() {
    // The root stays free to be placed over the swing, since the clip moves only the Bob below it.
    // It has no parent, so its position is a world position.
    GameObject& hand = GameObject::Create("GuideHand");
    GameObject& bob = GameObject::Create("Bob", &hand.transform());
    constexpr Color skin = Color::Hex(0xFFE0BD);
    Part("Palm", PrimitiveType::Sphere, &bob.transform(), {0, 0.35f, 0}, {0.45f, 0.5f, 0.22f}, skin);
    Part("Finger", PrimitiveType::Capsule, &bob.transform(), {0, 0, 0}, {0.13f, 0.22f, 0.13f}, skin);
    Part("Cuff", PrimitiveType::Cylinder, &bob.transform(), {0, 0.68f, 0}, {0.4f, 0.08f, 0.3f}, Color::Hex(0x1982C4));
    auto& a = hand.AddComponent<Animation>();
    AnimationClip clip;
    clip.Add("Bob", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.5f, -0.3f}, {1, 0}}));
    a.AddClip(clip, "Tap", 0.8f, WrapMode::Loop);
    // Hidden from the start; SwingControl gets the hand below and decides when it shows.
    hand.SetActive(false);
    return hand;
}
}  // namespace

void BuildTapRides() {
    // The riders stand 3.6 to each side of the main path and face each other across it: the duck
    // on the left looks along +x, the frog along -x.
    TapRide({"Duck", {-3.6f, 0, 5.5f}, 90, Color::Hex(0xFFE066), Color::Hex(0xFF924C)});
    TapRide({"Frog", {3.6f, 0, 5.5f}, -90, Color::Hex(0x8AC926), Color::Hex(0xFF595E)});
}

// Relies on what the scene made before: the "UIThemePark" object is looked up by name, and the
// walkers must already have their animators. A walker without an Animator gets no hand targets,
// and one that already has a MoveKingKongHand is passed over, so its hands aren't set up twice.
void BuildSwing(MixingCameraBlend& blend, GameObject& swingCamera, const std::vector<GameObject*>& walkers) {
    constexpr Vector3 kAt{-5.5f, 0, 19.5f};
    // Heights in metres-like scene units above the swing's foot: the beam is at 3.2 and the ropes
    // are 2.6 long, which leaves the board 0.6 above the ground.
    constexpr float kTop = 3.2f, kRope = 2.6f;
    GameObject& swing = GameObject::Create("Swing");
    swing.transform().localPosition = kAt;
    // The zone: standing here shows the guide hand.
    Box(swing, {4, 2.5f, 6}, {0, 1.25f, -1}, true);
    for (float x : {-1.3f, 1.3f}) {
        GameObject& leg = Part("Post", PrimitiveType::Cylinder, &swing.transform(), {x, kTop / 2, 0},
                               {0.16f, kTop / 2, 0.16f}, kWood)
                              .gameObject();
        // The collider's size is in the leg's own scaled space: 1 x 2 x 1 times the scale (0.16,
        // 1.6, 0.16) gives 0.16 x 3.2 x 0.16, just the post.
        Box(leg, {1, 2, 1});
    }
    Part("Beam", PrimitiveType::Box, &swing.transform(), {0, kTop, 0}, {2.9f, 0.18f, 0.18f}, Color::Hex(0xFF595E));
    // The pivot sits at beam height, so turning it about x carries everything below it along an
    // arc. The ropes, board, seat and hand targets are its children for that reason, and the
    // animator's clips need the name "Pivot".
    GameObject& pivot = GameObject::Create("Pivot", &swing.transform());
    pivot.transform().localPosition = {0, kTop, 0};
    for (float x : {-0.42f, 0.42f})
        Part("Rope", PrimitiveType::Cylinder, &pivot.transform(), {x, -kRope / 2, 0}, {0.04f, kRope / 2, 0.04f}, kRopeColor);
    Part("Board", PrimitiveType::Box, &pivot.transform(), {0, -kRope, 0}, {1, 0.08f, 0.45f}, Color::Hex(0xFFCA3A));
    GameObject& seat = GameObject::Create("SwingSeat", &pivot.transform());
    // The board is 0.08 thick, so 0.04 above its centre is its upper face, where the rider sits.
    seat.transform().localPosition = {0, -kRope + 0.04f, 0};
    GameObject& left = GameObject::Create("SwingLeftHand", &pivot.transform());
    // The hand targets share the ropes' x of 0.42 and lie 0.85 above the board's centre. If the
    // ropes move, these must move too, or the hands will close on air.
    left.transform().localPosition = {-0.42f, -kRope + 0.85f, 0};
    GameObject& right = GameObject::Create("SwingRightHand", &pivot.transform());
    right.transform().localPosition = {0.42f, -kRope + 0.85f, 0};
    // A spot on the ground 1.3 behind the board, at z 18.2 in the world. It hangs on the swing and
    // not on the pivot, so it keeps still while the board moves.
    GameObject& movePos = GameObject::Create("SwingMovePos", &swing.transform());
    movePos.transform().localPosition = {0, 0, -1.3f};
    // The tap box, on "Ignore Raycast" so the ground lines and other rays pass it by.
    GameObject& tap = GameObject::Create("SwingTouch", &swing.transform());
    tap.layer = LayerMask::NameToLayer("Ignore Raycast");
    // The box reaches from -0.15 to 3.35 in height and stays with the frame, so a tap need not hit
    // the moving board. As a trigger it doesn't block the walkers.
    Box(tap, {3, kTop + 0.3f, 1.2f}, {0, kTop / 2, 0}, true);

    auto& animator = swing.AddComponent<Animator>();  // on the swing, driving its pivot
    animator.controller = SwingController();
    auto& music = swing.AddComponent<AudioSource>();
    music.clip = Loader::LoadAudio("ParkSwingMusic");
    music.loop = true;

    auto& control = swing.AddComponent<SwingControl>();
    control.ItemAni = &animator;
    control.CameraBlend = &blend;
    control.Offset = {0, 2.2f, -0.6f};
    // One object serves as both parent and position. Since it hangs on the pivot, a character
    // placed below it rides along the arc.
    control.PlayerParent = &seat;
    control.SwingPos = &seat;
    control.MovePos = &movePos;
    control.AudioMusic = &music;
    // Takes the AudioSource on "UIThemePark" itself, which the scene fills with the park's music;
    // the effects source sits on a child. Without that object the field keeps its default.
    if (GameObject* park = GameObject::Find("UIThemePark")) control.AudioBGMusic = park->GetComponent<AudioSource>();
    control.GuideHand = &GuideHand();
    tap.AddComponent<TouchSwing>().SwingSet = &control;
    // The character's hands take the ropes: the hand targets go on the walkers' arms as they are made.
    for (GameObject* player : walkers)
        if (auto* a = player->GetComponent<Animator>(); a && !player->GetComponent<MoveKingKongHand>())
            MoveKingKongHand::AddTo(*a, left, right);

    Transform& panel = PlaygroundCanvas();
    auto& off = MenuWidgets::AddCallButton(panel, control, "JumpDown", "", "Hop off", {1, 0}, {-150, 100}, {240, 120},
                                           MenuWidgets::Berry);
    off.gameObject().SetActive(false);
    control.SwingButton = &off.gameObject();
    auto& hint = ui::Create<ui::Panel>("GuideSwing", panel);
    hint.Place({0.5f, 0}, {0, 130}, {640, 110});
    hint.color = MenuWidgets::Paper;
    // The panel lies where the child is told to swipe, so it must not catch the touch itself.
    hint.raycastTarget = false;
    MenuWidgets::AddLabel(hint.transform(), "GuideSwingText", "<  Swipe to swing!  >", {0.5f, 0.5f}, {0, 0},
                          {620, 100}, 52)
        .bold = true;
    hint.gameObject().SetActive(false);
    control.GuideSwing = &hint.gameObject();

    // The swing's camera: in front of the seat, looking back at the rider.
    swingCamera.transform().SetPosition(kAt + Vector3{0.5f, 2, 5.5f});
    // The camera gets no follow target here: it stands at (-5, 2, 25) and turns to keep the moving
    // seat in view. Without a VirtualCamera the object is only placed.
    if (auto* eye = swingCamera.GetComponent<VirtualCamera>()) eye->SetLookAt(&seat.transform());
}

void BuildTrampolines() {
    // One controller describes the states for both trampolines; each gets its own Animator below
    // to play them.
    auto controller = std::make_shared<AnimatorController>();
    controller->Trigger("Shake");
    controller->State("still", "", 1).Loop();
    AnimationClip dip;
    // The bed sinks by 0.12, springs 0.05 above its rest height and settles at 0, so the clip ends
    // where the still state holds it.
    dip.Add("Bed", AnimatedProperty::PositionY, AnimationCurve({{0, 0}, {0.3f, -0.12f}, {0.6f, 0.05f}, {1, 0}}));
    controller->State("shake", "", 0.45f).Motion(dip);
    // ToSelf lets a new landing restart the dip while the last one is still playing. The blend is
    // very short so that the bed gives way at once.
    controller->AnyState("shake").When("Shake").ToSelf().Duration(0.02f);
    // Waits for the end of the clip, so the dip plays out unless another "Shake" restarts it.
    controller->Transition("shake", "still").ExitTime(1).Duration(0.05f);
    int i = 0;
    for (Vector3 at : {Vector3{3.5f, 0, 19}, Vector3{7, 0, 19}}) {
        // The counter goes up before it is used, so the names end in 1 and 2, and the colour test
        // below sees 1 for the first trampoline.
        GameObject& t = GameObject::Create("Trampoline_" + std::to_string(++i));
        t.transform().localPosition = at;
        // The bed lies flush with the grass: walking onto it bounces.
        Box(t, {2.2f, 0.2f, 2.2f}, {0, -0.1f, 0});
        Part("Frame", PrimitiveType::Cylinder, &t.transform(), {0, 0.03f, 0}, {2.6f, 0.03f, 2.6f},
             i == 1 ? Color::Hex(0x1982C4) : Color::Hex(0x6A4C93));
        // An empty object at height 0, because the clip sets this height outright. The mat and dot
        // keep their own small offsets below it and move together, while the frame stays still.
        GameObject& bed = GameObject::Create("Bed", &t.transform());
        Part("Mat", PrimitiveType::Cylinder, &bed.transform(), {0, 0.05f, 0}, {2.1f, 0.02f, 2.1f}, MenuWidgets::Ink);
        Part("Dot", PrimitiveType::Cylinder, &bed.transform(), {0, 0.07f, 0}, {0.7f, 0.01f, 0.7f}, kWhite);
        auto& a = t.AddComponent<Animator>();
        a.controller = controller;
        auto& fx = t.AddComponent<AudioSource>();
        auto& bounce = t.AddComponent<TrampolineControl>();
        bounce.ItemAni = &a;
        bounce.AudioSet = &fx;
        bounce.JumpAudio = Loader::LoadAudio("ParkBounce");
    }
}

}  // namespace Park::Content
