/*
 * Builds the menu scene in code: sky, sound and music, then the ground with the bird and its
 * camera rig, then the canvas with its buttons. The buttons work through the components put on
 * them: SFGLoadLevel loads a scene, and SFGSelectButton is handed the play button.
 */
#include "games/skyflight/SFGMenuScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UI.h"
#include "games/skyflight/SFGEagleIntro.h"
#include "games/skyflight/SFGLoadLevel.h"
#include "games/skyflight/SFGModels.h"
#include "games/skyflight/SFGSceneParts.h"
#include "games/skyflight/SFGSelectButton.h"
#include "shell/MenuWidgets.h"
#include "shell/SceneNames.h"

using namespace engine;
using namespace MenuWidgets;
using namespace SkyFlightGame;
using SFGSceneParts::Sound;

namespace {
constexpr int kTiles = 6;  // the intro bird flies 500 before it jumps back

// A button that loads `scene` after its sound ("LoadLevel_<scene>").
SFGLoadLevel& AddLoadButton(Transform& parent, const std::string& scene, const std::string& caption, Vector2 anchor,
                            Vector2 position, Vector2 size, Color color) {
    // The loader goes on the button's own object, because its Awake looks for the button there to
    // hook up the click. levelName can be set afterwards, as it is read only at the press.
    auto& button = AddButton(parent, "LoadLevel_" + scene, caption, anchor, position, size, color);
    auto& load = button.gameObject().AddComponent<SFGLoadLevel>();
    load.levelName = scene;
    load.soundLoad = Sound("Whoosh");
    return load;
}
}  // namespace

namespace SFGMenuScene {

void Build() {
    SFGSceneParts::SetSky();
    // Comes before the buttons, since SFGLoadLevel::Awake looks this object up by its tag.
    SFGSceneParts::AddSoundObject();
    SFGSceneParts::AddMusic();
    auto& sun = GameObject::Create("Sun");
    sun.transform().SetLocalEulerAngles({55, -30, 0});
    sun.AddComponent<Light>().intensity = 1.1f;

    // Tiles without obstacles: grass and trees only. Six of them, 100 long and centred at 0 to
    // 500, cover z from -50 to 550.
    for (int i = 0; i < kTiles; ++i) SFGModels::GroundTile(i, false);
    auto& rig = GameObject::Create("IntroCamera");
    auto& view = GameObject::Create("Main Camera", &rig.transform());
    view.tag = "MainCamera";
    // Left of and behind the rig's centre; the 35 degree turn points the view back towards it.
    // SFGEagleIntro gets the rig, so this offset stays with the child.
    view.transform().localPosition = {-7, 1.5f, -9};
    view.transform().SetLocalEulerAngles({4, 35, 0});
    // Beyond the fog's end at 240, so things fade out before they are clipped.
    view.AddComponent<Camera>().farClipPlane = 400;
    GameObject& bird = SFGModels::Bird("SFGEagleIntro", {0, 10, 0});
    bird.AddComponent<SFGEagleIntro>().cameraObject = &rig.transform();

    auto& canvas = ui::CreateCanvas("UI Root");
    Transform& root = canvas.transform();
    auto& title = AddLabel(root, "Title", "Sky Flight", {0.5f, 1}, {0, -120}, {900, 150}, 120);
    title.bold = true;
    title.color = Color::Hex(0xFFFFFF);
    auto& play = AddLoadButton(root, "SFGGame", "Fly!", {0.5f, 0}, {0, 170}, {380, 150}, Grass);
    auto& back = AddLoadButton(root, SceneNames::Games, "Games", {0, 1}, {110, -70}, {190, 100}, Berry);
    back.backKey = true;
    SFGSceneParts::AddSoundButton(root, {1, 1}, {-90, -70});
    canvas.gameObject().AddComponent<SFGSelectButton>().selectedButton =
        play.gameObject().GetComponent<ui::Button>();
}

}  // namespace SFGMenuScene
