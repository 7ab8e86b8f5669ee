/*
 * Leaves the placeholder scene, back to backScene or on to another named scene, through operations
 * whose bound names must match those the scene's buttons call.
 */
#include "games/common/StandInScreen.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

StandInScreen::StandInScreen() {
    Bind("GoBack", &StandInScreen::GoBack);
    Bind("Open", &StandInScreen::Open);
}

void StandInScreen::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoBack();
}

void StandInScreen::GoBack() {
    // Only this branch uses _leave, so the published "leaving" does not reflect a direct load.
    if (throughAd) {
        _leave.To(backScene);
    } else {
        engine::SceneManager::LoadScene(backScene);
    }
}

void StandInScreen::Open(const std::string& scene) { engine::SceneManager::LoadScene(scene); }

void StandInScreen::Publish(engine::Fields& f) const {
    f.Add("backScene", backScene);
    f.Add("leaving", _leave.leaving());
}
