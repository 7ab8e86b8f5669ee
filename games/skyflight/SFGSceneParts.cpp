/*
 * Supplies the parts that sky flight scenes share: sky and fog, the sound object, the music and
 * the sound button. The tags set here are the link to the components, which find the sound player
 * and other music copies by tag.
 */
#include "games/skyflight/SFGSceneParts.h"

#include "engine/data/Resources.h"
#include "engine/render/Renderer.h"
#include "games/skyflight/SFGGlobalMusic.h"
#include "games/skyflight/SFGPlaySound.h"
#include "games/skyflight/SFGToggleSound.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;

namespace SkyFlightGame::SFGSceneParts {

std::shared_ptr<AudioClip> Sound(const std::string& name) { return Loader::LoadAudio(name); }

AudioSource& AddSoundObject() {
    auto& g = GameObject::Create("SoundSet");
    // The default soundSourceTag of SFGLoadLevel and SFGPlaySound; with another tag they would not
    // find this player.
    g.tag = "Sound";
    return g.AddComponent<AudioSource>();
}

// Can run at every build of a scene: SFGGlobalMusic::Awake removes the new copy if an older one is
// playing.
void AddMusic() {
    auto& g = GameObject::Create("SFGGlobalMusic");
    g.tag = "Music";
    auto& source = g.AddComponent<AudioSource>();
    source.clip = Sound("SFGMusic");
    source.loop = true;
    source.volume = 0.6f;
    source.playOnAwake = true;
    g.AddComponent<SFGGlobalMusic>();
}

void SetSky() {
    RenderSettings& sky = SceneRenderSettings();
    sky.sky = true;
    sky.skyColor = Color::Hex(0x7FD3FF);
    sky.fog = true;
    sky.fogColor = Color::Hex(0xCDEBFF);
    sky.fogMode = FogMode::Linear;
    // Clear up to 80 and fully fogged from 240; at 160 the fog is half strength.
    sky.fogStartDistance = 80;
    sky.fogEndDistance = 240;
}

void AddSoundButton(Transform& parent, Vector2 anchor, Vector2 position) {
    auto& button = MenuWidgets::AddButton(parent, "ToggleSound", "", anchor, position, {110, 110}, MenuWidgets::Paper);
    auto& icon = ui::Create<ui::Image>("Icon", button);
    icon.Stretch();
    icon.sprite = "SFGSound";
    // Lets clicks through to the button, which the icon covers completely.
    icon.raycastTarget = false;
    auto& toggle = button.gameObject().AddComponent<SFGToggleSound>();
    toggle.buttonImage = &icon;
    button.AddCall(&toggle, "ToggleSound");
    // Needs no AddCall, as SFGPlaySound hooks itself to the button; one click both toggles and
    // plays.
    button.gameObject().AddComponent<SFGPlaySound>().sound = Sound("Click");
}

}  // namespace SkyFlightGame::SFGSceneParts
