/*
 * Assembles the rampage scene from code: sound, effects, town and monster first, then the camera
 * that trails the monster, then the canvas with its read-outs and pause box. The panel builders
 * create widgets and store pointers to them in the UIDestroyScene component, which works on them
 * later without owning them. The last step hands the camera and that component to the monster's
 * PlayerGrowing, so both must exist by then.
 */
#include "games/rampage/DestroyScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UI.h"
#include "games/rampage/AudioManager.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/MissionManager.h"
#include "games/rampage/PlayerGrowing.h"
#include "games/rampage/UIDestroyScene.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using namespace DestroySpace;

namespace {


// Makes two cameras: the real one, which renders and carries the CameraBrain, and a virtual one
// that holds the framing of the monster. The virtual one is returned because growth needs to reach
// it later.
VirtualCamera& BuildCamera(GameObject& monster) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    auto& cam = eye.AddComponent<Camera>();
    cam.fieldOfView = 55;
    cam.farClipPlane = 400;
    cam.backgroundColor = Color::Hex(0x8FD8FF);
    eye.AddComponent<CameraBrain>();
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>().intensity = 1;
    auto& follow = GameObject::Create("FollowCamera").AddComponent<VirtualCamera>();
    follow.SetFollow(&monster.transform());
    follow.SetLookAt(&monster.transform());
    // The opening view comes from the first row of the growth table, so the table needs at least
    // one row, and a change to the starting view belongs there rather than here.
    const GrowthLevel& first = PlayerGrowing::Table()[0];
    follow.followOffset = first.followOffset;
    follow.trackedObjectOffset = first.aimOffset;
    follow.damping = {0.4f, 0.4f, 0.4f};
    follow.aimDamping = 0.2f;
    return follow;
}

// The read-outs and the pause button, hidden until the ad step is over.
void BuildCommonPanel(Transform& canvas, UIDestroyScene& ui) {
    // This panel covers the whole canvas, so it is transparent and takes no raycasts; otherwise it
    // would tint the view and catch touches meant for what lies behind it.
    auto& panel = ui::Create<ui::Panel>("CommonPanel", canvas);
    panel.Stretch();
    panel.color = Color::clear();
    panel.raycastTarget = false;
    Transform& p = panel.transform();

    auto& coinBox = ui::Create<ui::Panel>("CoinBox", p);
    coinBox.Place({0, 1}, {170, -60}, {300, 96});
    coinBox.color = Color::Hex(0xFFF8E7, 0.85f);
    coinBox.raycastTarget = false;
    auto& coin = ui::Create<ui::Image>("CoinIcon", coinBox);
    coin.Place({0, 0.5f}, {50, 0}, {70, 70});
    coin.sprite = "Circle";
    coin.color = Color::Hex(0xFFC300);
    coin.raycastTarget = false;
    ui.CoinText = &AddLabel(coinBox.transform(), "CoinText", "0", {0, 0.5f}, {180, 0}, {180, 80}, 56);
    ui.CoinText->bold = true;

    auto& badge = ui::Create<ui::Panel>("LevelBadge", p);
    badge.Place({0.5f, 1}, {0, -58}, {230, 96});
    badge.color = Berry;
    badge.raycastTarget = false;
    AddLabel(badge.transform(), "LevelCaption", "Level", {0, 0.5f}, {70, 0}, {120, 70}, 40).color = Color::white();
    ui.LevelText = &AddLabel(badge.transform(), "LevelText", "1", {1, 0.5f}, {-50, 0}, {90, 80}, 60);
    ui.LevelText->bold = true;
    ui.LevelText->color = Color::white();
    auto& badgeAni = badge.gameObject().AddComponent<Animator>();
    auto upgrade = std::make_shared<AnimatorController>();
    // The trigger and the state share the name "Upgrade" but are separate things: firing the
    // trigger enters the state from wherever the animator is.
    upgrade->Trigger("Upgrade");
    upgrade->State("Still", "", 1).Loop();
    AnimationClip pulse;
    // Both axes swell from 1 to 1.35 at key 0.3 and return to 1 at the last key, so the badge ends
    // at its resting size and does not jump when Still takes over.
    pulse.Add("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {0.3f, 1.35f}, {1, 1}});
    pulse.Add("", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {0.3f, 1.35f}, {1, 1}});
    upgrade->State("Upgrade", "", 0.6f).Motion(pulse);
    upgrade->AnyState("Upgrade").When("Upgrade");
    // Exit time 1 lets the pulse play to its end before the badge goes back to Still.
    upgrade->Transition("Upgrade", "Still").ExitTime(1);
    badgeAni.controller = upgrade;
    ui.LevelAni = &badgeAni;

    auto& bar = ui::Create<ui::Panel>("ExpBar", p);
    bar.Place({0.5f, 1}, {0, -130}, {420, 34});
    bar.color = Color::Hex(0x2B2D42, 0.6f);
    bar.raycastTarget = false;
    auto& fill = ui::Create<ui::FilledImage>("ExpPro", bar);
    fill.Stretch();
    fill.color = Grass;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    ui.ExpPro = &fill;

    // The action is given as text, so the compiler cannot check it; keep the string in step with
    // UIDestroyScene when renaming. The same holds for the two pause box buttons.
    AddCallButton(p, ui, "PauseGame", "", "II", {1, 1}, {-90, -70}, {130, 110}, Sun);
    ui.CommonPanel = &panel.gameObject();
}

void BuildPausePanel(Transform& canvas, UIDestroyScene& ui) {
    Transform& box = AddModal(canvas, "PausePanel", {760, 460}).transform();
    AddLabel(box, "Title", "Paused", {0.5f, 1}, {0, -80}, {600, 110}, 80).bold = true;
    AddCallButton(box, ui, "PauseResume", "", "Play", {0.5f, 0}, {-180, 110}, {300, 130}, Grass);
    AddCallButton(box, ui, "PauseExit", "", "Home", {0.5f, 0}, {180, 110}, {300, 130}, Sky);
    // The parent of the box is stored, not the box itself, so that switching the panel on or off
    // takes everything AddModal put around the box with it.
    ui.PausePanel = &box.parent()->gameObject();
}

}  // namespace

namespace DestroyScene {

void Build() {
    Layers::Define();

    GameObject& sounds = GameObject::Create("AudioManager");
    auto& speaker = sounds.AddComponent<AudioSource>();
    auto& audio = sounds.AddComponent<DestroySpace::AudioManager>();
    audio.AudioSet = &speaker;

    // Effects come before the town because this call registers the materials and the effect pool.
    Content::BuildEffects();
    Content::BuildTown();
    GameObject& monster = Content::BuildMonster();
    VirtualCamera& follow = BuildCamera(monster);

    auto& canvas = ui::CreateCanvas("Canvas");
    auto& ui = canvas.gameObject().AddComponent<UIDestroyScene>();
    ui.AudioSet = &canvas.gameObject().AddComponent<AudioSource>();
    ui.ClickClip = Loader::LoadAudio("Click");
    ui.CoinClip = Loader::LoadAudio("Coin");
    // This clip is static, not part of the scene's objects, so each build sets it again to the
    // clip the UI uses.
    MissionManager::CoinClip = ui.CoinClip;
    BuildCommonPanel(canvas.transform(), ui);
    BuildPausePanel(canvas.transform(), ui);

    auto* growing = monster.GetComponent<PlayerGrowing>();
    // BuildMonster has to put a PlayerGrowing on the monster, as the pointer is used directly.
    growing->FollowCamera = &follow;
    growing->UI = &ui;
}

}  // namespace DestroyScene
