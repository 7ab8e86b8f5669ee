/*
 * Builds the home's backdrop and the panel that chooses its picture, or a backdrop with a random
 * picture. The chooser component holds the picture lists, while the panel's buttons call it by
 * method name and an index in text form. Pictures and walk sprites are numbered by the same loop,
 * so one index means the same background in both lists. The panel's slide is an animator
 * controller driven by the two triggers "Move" and "Back".
 */
#include "dressup/Backgrounds.h"

#include "dressup/BGManager.h"
#include "dressup/UISelectBG.h"
#include "engine/anim/Animator.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;

namespace {
constexpr float kRaised = 0;     // the chooser's rest: its bottom edge on the screen's top edge
constexpr float kDrop = -130;    // how far "Move" brings it down: just on the screen, clear of the buttons below

std::vector<std::string> Numbered(const std::string& stem) {
    std::vector<std::string> names;
    for (int i = 0; i < Backgrounds::Count; ++i) names.push_back("Backgrounds/" + stem + std::to_string(i));
    return names;
}

// Up (at rest), Down (dropping over a third of a second and staying), Rise (going back up).
std::shared_ptr<AnimatorController> SlideController() {
    auto c = std::make_shared<AnimatorController>();
    auto y = [](float from, float to) {
        return AnimationClip().Add("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, from, 1, to));
    };
    c->State("Up", "", 0.35f).Motion(y(0, 0));
    c->State("Down", "", 0.35f).Motion(y(0, kDrop));
    c->State("Rise", "", 0.35f).Motion(y(kDrop, 0));
    c->Trigger("Move").Trigger("Back");
    // "Move" works from rest and also while the panel is on its way up; "Back" works only from
    // Down.
    c->Transition("Up", "Down").When("Move");
    c->Transition("Rise", "Down").When("Move");
    c->Transition("Down", "Rise").When("Back");
    return c;
}
}  // namespace

namespace Backgrounds {

std::vector<std::string> Pictures() { return Numbered("BG_"); }
std::vector<std::string> WalkSprites() { return Numbered("Walk_"); }

GameObject& AddBackdrop(const std::string& name) {
    GameObject& g = GameObject::Create(name);
    g.tag = "BG";
    g.transform().localPosition = {0, 4.5f, 18};
    auto& r = g.AddComponent<SpriteRenderer>();
    r.size = {48, 27};
    r.sortingOrder = -100;
    r.sprite = Pictures().front();
    return g;
}

void AddChooser() {
    AddBackdrop();
    // Inside the menu's main panel, so that the menu's own panels open over it.
    GameObject* main = GameObject::Find("MainPanel");
    // Without a "MainPanel" the home still gets its backdrop, but no chooser; the menu therefore
    // has to be built before this call.
    if (!main) return;
    Transform& root = main->transform();

    auto& chooser = GameObject::Create("UISelectBG", &root).AddComponent<UISelectBG>();
    chooser.SpriteSet = Pictures();
    chooser.WalkButtonSprites = WalkSprites();
    chooser.SpritePath = Pictures();
    chooser.TextureSet = {"Backgrounds/BGDown", "Backgrounds/BGUp"};
    chooser.DefaultIndex = 0;
    chooser.AudioSet = &chooser.gameObject().AddComponent<AudioSource>();
    chooser.ClickAudio = Resources::LoadClip("Audio/Click");
    if (GameObject* walk = GameObject::Find("GoWalkScene")) chooser.WalkButton = walk->GetComponent<ui::Button>();

    auto& panel = ui::Create<ui::Panel>("SelectBGPanel", root);
    panel.Place({0.5f, 1}, {0, kRaised}, {900, 130});
    // The pivot on the bottom edge, anchored to the screen's top, keeps the whole panel above the
    // screen at rest. As it is 130 high, kDrop brings it down by exactly its own height.
    panel.pivot = {0.5f, 0};
    panel.color = Paper;
    chooser.UIMove = &panel.gameObject().AddComponent<Animator>();
    chooser.UIMove->controller = SlideController();
    std::vector<std::string> pictures = Pictures();
    for (int i = 0; i < Count; ++i) {
        // Five buttons land at x = -340, -170, 0, 170 and 340, centred on the panel with gaps of
        // 20 between their widths of 150. Another Count needs a new start value or spacing.
        auto& b = AddCallButton(panel.transform(), chooser, "SelectBG", std::to_string(i), "", {0.5f, 0.5f},
                                {-340 + float(i) * 170, 0}, {150, 84});
        b.sprite = pictures[size_t(i)];
    }
    // Placed 50 below the panel's bottom edge, so it stays within reach while the panel itself
    // rests above the screen.
    auto& toggle = AddCallButton(panel.transform(), chooser, "ChangeState", "", "", {0.5f, 0}, {190, -50}, {80, 80});
    toggle.sprite = chooser.TextureSet[0];
    chooser.DownButton = &toggle;
}

void AddRandomBackdrop() {
    GameObject& g = AddBackdrop("RandomBackdrop");
    auto& manager = g.AddComponent<BGManager>();
    manager.backgrounds = Pictures();
    manager.backgroundRenderer = g.GetComponent<SpriteRenderer>();
}

}  // namespace Backgrounds
