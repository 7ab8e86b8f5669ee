/*
 * Builds the parrots' home around the first parrot, then adds a second one that follows it. Build
 * passes the Home from HomeScene through the steps, so the mirror on the second parrot is tied to
 * the same character that the menu's home was built with. The second parrot and its perch have
 * separate animators, and ParrotPlayer drives both. If the second parrot or the menu is not found,
 * that step is skipped and the rest of the home stays usable.
 */
#include "character/ParrotHome.h"

#include "character/CharacterAnimator.h"
#include "character/HomeScene.h"
#include "character/ParrotPlayer.h"
#include "character/UIParrot.h"
#include "dressup/WardrobeScenes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "shell/Loader.h"
#include "engine/ui/UI.h"
#include "shell/MenuWidgets.h"
#include "shell/UIOutDoor.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using PlayerType = PlayerAniController::PlayerType;

namespace {
// The bar and the parrot's body are both raised by this amount, so they move together when it
// changes.
constexpr float kBarHeight = 0.3f;   // the perch's bar, under the second parrot's feet

// The perch: rocks on the first action, bounces on the fifth, sways gently otherwise.
std::shared_ptr<engine::AnimatorController> PerchController() {
    auto c = std::make_shared<engine::AnimatorController>();
    // ParrotPlayer sets these triggers by name, so the names must match there.
    c->Trigger("action_1").Trigger("action_5").Trigger("idle");
    AnimationClip sway;
    // The path "Bar" is relative to the animator's object, so the child of "Stick" must keep that
    // name. Each curve here starts and ends at 0, the bar's resting pose.
    sway.Add("Bar", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.25f, 2}, {0.75f, -2}, {1, 0}});
    AnimationClip rock;
    // The swing dies away, 18, -18, 12, then -6 degrees, before it comes to rest.
    rock.Add("Bar", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {0.2f, 18}, {0.45f, -18}, {0.7f, 12}, {0.9f, -6}, {1, 0}});
    AnimationClip bounce;
    // The values are offsets from the bar's resting height: at 0.35 the bar stands 0.15 above 0.3,
    // at 0.45.
    bounce.Add("Bar", AnimatedProperty::PositionY,
               AnimationCurve{{0, 0}, {0.15f, -0.12f}, {0.35f, 0.15f}, {0.55f, -0.08f}, {0.75f, 0.08f}, {1, 0}});
    // ParrotPlayer looks for the tag "Idle" to tell whether the perch is already swaying.
    c->State("idle", "Idle", 2.4f).Loop().Motion(sway);
    c->State("rock", "Rock", 2).Motion(rock);
    c->State("bounce", "Bounce", 1.4f).Motion(bounce);
    // Leaving from any state lets a new action cut into the one that is playing.
    c->AnyState("rock").When("action_1").Duration(0.1f);
    c->AnyState("bounce").When("action_5").Duration(0.1f);
    c->AnyState("idle").When("idle").Duration(0.2f);
    // Rock and bounce do not loop; once played through, they fall back to the sway without a
    // trigger.
    c->Transition("rock", "idle").ExitTime(1).Duration(0.2f);
    c->Transition("bounce", "idle").ExitTime(1).Duration(0.2f);
    return c;
}

// The second parrot stands at the first one's spot; its body, a little to the side, sits on the perch.
void AddSecondParrot(HomeScene::Home& home) {
    GameObject* two = GameObject::Find("ParrotTwo");
    if (!two) return;
    // ParrotPlayer moves the whole object to the first parrot's spot, which would lose this
    // sideways offset. It is therefore saved here and given to the children, the stick and the
    // body. With {1.5, 0, 0}, for example, the body ends up at {1.5, 0.3, 0} inside the object.
    const engine::Vector3 aside = two->transform().localPosition;
    GameObject& stick = GameObject::Create("Stick", &two->transform());
    stick.transform().localPosition = aside;
    engine::CreatePrimitive("Post", PrimitiveType::Cylinder, &stick.transform(), {0, 0.15f, 0.45f}, {0.14f, 0.15f, 0.14f},
                            Color::Hex(0x9C6B3F));
    GameObject& bar = GameObject::Create("Bar", &stick.transform());
    bar.transform().localPosition = {0, kBarHeight, 0};
    // The plank is 0.1 thick and centred 0.05 below the bar's origin, so its top is at the height
    // where the body stands.
    engine::CreatePrimitive("Wood", PrimitiveType::Box, &bar.transform(), {0, -0.05f, 0}, {1.2f, 0.1f, 1.1f},
                            Color::Hex(0xC98A4B));
    auto& stickAni = stick.AddComponent<engine::Animator>();
    stickAni.controller = PerchController();
    // The animator takes the body's place as its rest pose: every motion plays on the perch.
    two->transform().Find("Body")->localPosition = aside + engine::Vector3{0, kBarHeight, 0};
    auto& animator = two->AddComponent<engine::Animator>();
    animator.controller = BuildCharacterController(PlayerType::ParrotCouple, false);
    auto& mirror = two->AddComponent<ParrotPlayer>();
    mirror.playerControl = home.character;
    mirror.PlayerAni = &animator;
    mirror.StickAni = &stickAni;
}

void AddButtons() {
    UIOutDoor* menu = GameObject::FindObjectOfType<UIOutDoor>();
    if (!menu || !menu->MainPanel) return;
    auto& parrots = GameObject::Create("UIParrot", &menu->transform()).AddComponent<UIParrot>();
    parrots.ClickAudio = Loader::LoadAudio("Click");
    parrots.AudioSet = &GameObject::Create("ParrotAudio").AddComponent<engine::AudioSource>();
    MenuWidgets::Rewire("GoDress", parrots, "GoDress");
    MenuWidgets::AddCallButton(menu->MainPanel->transform(), parrots, "GoFly", "", "Fly!", {1, 0}, {-320, 64}, {200, 96},
                               MenuWidgets::Sky);
}
}  // namespace

namespace ParrotHome {

void Build() {
    HomeScene::Home home = HomeScene::BuildWithMenu(PlayerType::ParrotCouple, "ParrotOne");
    WardrobeScenes::DressParrotsHome(home);
    AddSecondParrot(home);
    AddButtons();
}

}  // namespace ParrotHome
