/*
 * Runs a delayed scene load, restart or page opening from a button. Each public action first
 * checks AnyLoading, then Begin marks the load and plays the sound, and Invoke calls LoadNow or
 * OpenNow after loadDelay. The check spans the loaders of all buttons, so the first press wins and
 * later ones are dropped.
 */
#include "games/skyflight/SFGLoadLevel.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace SkyFlightGame {

// Invoke and the button's AddCall find these methods by name, so the strings here and at those
// calls must agree.
SFGLoadLevel::SFGLoadLevel() {
    Bind("LoadLevel", &SFGLoadLevel::LoadLevel);
    Bind("RestartLevel", &SFGLoadLevel::RestartLevel);
    Bind("LoadURL", &SFGLoadLevel::LoadURL);
    Bind("MakeTransition", &SFGLoadLevel::MakeTransition);
    Bind("LoadNow", &SFGLoadLevel::LoadNow);
    Bind("OpenNow", &SFGLoadLevel::OpenNow);
}

void SFGLoadLevel::Awake() {
    if (!soundSource && !soundSourceTag.empty())
        if (GameObject* g = GameObject::FindWithTag(soundSourceTag)) soundSource = g->GetComponent<AudioSource>();
    if (loadOnClick)
        if (auto* button = GetComponent<ui::Button>()) button->AddCall(this, "LoadLevel");
}

void SFGLoadLevel::Update() {
    if (backKey && Input::GetKeyDown(KeyCode::Escape)) LoadLevel();
}

bool SFGLoadLevel::AnyLoading() {
    for (const SFGLoadLevel* l : GameObject::FindObjectsOfType<SFGLoadLevel>(true))
        if (l->_loading) return true;
    return false;
}

// Once a load is on its way, further presses (and the back key) wait for it.
void SFGLoadLevel::Begin() {
    _loading = true;
    // A load can start from a paused game; without this the time scale of 0 would stay.
    Time::SetTimeScale(1);
    if (soundSource && soundLoad) soundSource->PlayOneShot(soundLoad);
}

void SFGLoadLevel::LoadLevel() {
    if (AnyLoading()) return;
    Begin();
    _scene = levelName;
    // With loadDelay 2.5 the transition appears at 1.5 s; with 0.5 the difference is negative and
    // is raised to 0, so it appears without delay.
    if (!transition.empty()) Invoke("MakeTransition", std::max(0.f, loadDelay - 1));
    Invoke("LoadNow", loadDelay);
}

void SFGLoadLevel::RestartLevel() {
    if (AnyLoading()) return;
    Begin();
    _scene = SceneManager::ActiveSceneName();
    // Made at once here, so it covers the whole loadDelay and not just the last second.
    MakeTransition();
    Invoke("LoadNow", loadDelay);
}

void SFGLoadLevel::LoadURL() {
    if (AnyLoading()) return;
    Begin();
    Invoke("OpenNow", loadDelay);
}

void SFGLoadLevel::MakeTransition() {
    if (!transition.empty()) Templates::Instantiate(transition);
}

void SFGLoadLevel::LoadNow() { SceneManager::LoadScene(_scene); }

void SFGLoadLevel::OpenNow() {
    // The scene stays when a page opens, so the flag must drop or AnyLoading would block every
    // button from then on.
    _loading = false;
    Application::OpenURL(urlName);
}

void SFGLoadLevel::Publish(Fields& f) const {
    f.Add("levelName", levelName);
    f.Add("loading", _loading);
}

}  // namespace SkyFlightGame
