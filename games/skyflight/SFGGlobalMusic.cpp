/*
 * Keeps one music object playing across scene loads. Awake decides which copy stays by comparing
 * ages, which Update adds up in instanceTime; the survivor leaves its scene and listens for later
 * loads. SceneLoaded then destroys it on the first scene that PlaysIn refuses.
 */
#include "games/skyflight/SFGGlobalMusic.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace SkyFlightGame {

bool SFGGlobalMusic::PlaysIn(const std::string& scene) { return scene == "SFGMenu" || scene == "SFGGame"; }

void SFGGlobalMusic::Awake() {
    // A new copy has lived no time, so it is the one that goes when another plays.
    const auto tagged = GameObject::FindGameObjectsWithTag(musicTag);
    if (tagged.size() >= 2) {
        for (GameObject* g : tagged) {
            const auto* music = g->GetComponent<SFGGlobalMusic>();
            if (g != &gameObject() && music && music->instanceTime > 0) {
                Destroy(&gameObject());
                return;
            }
        }
    }
    // Detached first, so that it doesn't go with a parent that belongs to the scene.
    if (gameObject().transform().parent()) gameObject().transform().SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
    SceneManager::sceneLoaded().Add(this, "SceneLoaded", [this](const std::string& scene) { SceneLoaded(scene); });
}

// Unscaled time, so the age grows even while the game's time scale is 0.
void SFGGlobalMusic::Update() { instanceTime += Time::unscaledDeltaTime(); }

void SFGGlobalMusic::SceneLoaded(const std::string& scene) {
    if (!PlaysIn(scene)) Destroy(&gameObject());
}

void SFGGlobalMusic::Publish(Fields& f) const { f.Add("instanceTime", instanceTime); }

}  // namespace SkyFlightGame
