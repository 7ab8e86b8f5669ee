/*
 * Builds the logo scene and the two loading screens in code. Each builder gets its canvas from
 * Background, which lays out sky and ground and returns the transform that further widgets are
 * attached to. The loading builders then create a controller component and give it pointers to the
 * bar and, for the tips screen, the tip label, so those widgets have to be made before the
 * controller is wired.
 */
#include "shell/ShellScenes.h"

#include "ads/AnalyticsStarter.h"

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/ui/UI.h"
#include "shell/LoadingSceneManager.h"
#include "shell/Logo.h"
#include "shell/UILoading.h"

using namespace engine;

namespace {
// Friendly colours: big shapes, bright colours, readable text.
constexpr Color kSky = Color::Hex(0x7FD3FF);
constexpr Color kSun = Color::Hex(0xFFD23F);
constexpr Color kGrass = Color::Hex(0x8BD346);
constexpr Color kInk = Color::Hex(0x2B2D42);

ui::Label& AddLabel(Transform& parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 pos, int size) {
    auto& l = ui::Create<ui::Label>(name, parent);
    // The box height follows the font: size 56 gives a box of 1100 by 89.6, which leaves room
    // above and below a single line.
    l.Place(anchor, pos, {1100, float(size) * 1.6f});
    l.text = text;
    l.fontSize = size;
    l.color = kInk;
    return l;
}

// A rounded-looking bar: a dark track with a bright fill named "LoadingImage".
ui::FilledImage& AddBar(Transform& parent) {
    // The fill is a child of the track, so moving or resizing the track carries it along. The fill
    // is what gets returned, because its fillAmount is what shows progress.
    auto& track = ui::Create<ui::Panel>("LoadingBar", parent);
    track.Place({0.5f, 0.25f}, {0, 0}, {760, 56});
    track.color = kInk;
    auto& fill = ui::Create<ui::FilledImage>("LoadingImage", track);
    fill.Stretch();
    // On a stretched widget the size counts relative to the parent, so -12 makes the fill 748 by
    // 44 inside the 760 by 56 track and leaves a dark rim of 6 on each side.
    fill.sizeDelta = {-12, -12};
    fill.color = kSun;
    fill.fillAmount = 0;
    return fill;
}

Transform& Background(const std::string& canvasName, Color top) {
    auto& canvas = ui::CreateCanvas(canvasName);
    auto& sky = ui::Create<ui::Panel>("Background", canvas);
    sky.Stretch();
    sky.color = top;
    sky.raycastTarget = false;  // scenery: touches go through to the scene
    auto& grass = ui::Create<ui::Panel>("Ground", canvas);
    grass.anchorMin = {0, 0};
    // The anchors span the full width and the lowest 18% of the canvas, and the zero sizeDelta
    // adds nothing to that, so the ground keeps its share at different screen sizes.
    grass.anchorMax = {1, 0.18f};
    grass.sizeDelta = {};
    grass.color = kGrass;
    grass.raycastTarget = false;
    return canvas.transform();
}
}  // namespace

namespace ShellScenes {

void BuildLogo() {
    auto& ads = GameObject::Create("MobileAdsManager");
    ads.AddComponent<MobileAdsManager>();
    GameObject::Create("AnalyticsStarter").AddComponent<AnalyticsStarter>();

    auto& logo = GameObject::Create("Logo");
    logo.AddComponent<Logo>();
    // A cheerful tune greets the child while the logo shows.
    auto& jingle = logo.AddComponent<AudioSource>();
    jingle.clip = Resources::LoadClip("Audio/Success");
    jingle.playOnAwake = true;
    Transform& ui = Background("UI Root", kSky);
    auto& sun = ui::Create<ui::Image>("Sun", ui);
    sun.sprite = "Circle";  // the renderer's round disc
    sun.Place({0.5f, 0.6f}, {0, 0}, {320, 320});
    sun.color = kSun;
    sun.raycastTarget = false;
    // The title has the same anchor and offset as the sun and so sits centred on the disc. It is
    // created after the sun to lie over it.
    AddLabel(ui, "Title", "Chatty Pets", {0.5f, 0.6f}, {0, 0}, 72).bold = true;
    AddLabel(ui, "Subtitle", "Tap, talk and play!", {0.5f, 0.27f}, {0, 0}, 44);
}

void BuildMainLoading() {
    Transform& ui = Background("UI Root", kSky);
    AddLabel(ui, "LoadingText", "Loading...", {0.5f, 0.45f}, {0, 0}, 56).bold = true;
    auto& bar = AddBar(ui);
    auto& manager = GameObject::Create("LoadingSceneManager").AddComponent<LoadingSceneManager>();
    // The fields are filled in after AddComponent has returned, so the component's constructor
    // cannot yet see them.
    manager.autoLoading = true;
    manager.LoadingImage = &bar;
}

void BuildTipsLoading() {
    Transform& ui = Background("UI Root", Color::Hex(0xFFB5C2));
    AddLabel(ui, "LoadingText", "Loading...", {0.5f, 0.55f}, {0, 0}, 56).bold = true;
    // The label starts empty and is handed to UILoading below through LoadingInfo.
    auto& tip = AddLabel(ui, "LoadingInfo", "", {0.5f, 0.4f}, {0, 0}, 40);
    auto& bar = AddBar(ui);
    auto& loading = GameObject::Create("UILoading").AddComponent<UILoading>();
    // Both are plain pointers to widgets under the canvas. The component does not own them, so
    // they must stay alive for as long as it uses them.
    loading.LoadingImage = &bar;
    loading.LoadingInfo = &tip;
}

}  // namespace ShellScenes
