#pragma once
// The loading screen that brings up the home scene while its bar fills, and
// shows the one loading-screen interstitial of the run.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"

class LoadingSceneManager : public engine::Component {
    ENGINE_TYPE(LoadingSceneManager)
public:
    // content
    bool autoLoading = false;                          // loading starts by itself
    engine::ui::FilledImage* LoadingImage = nullptr;   // the progress bar
    float ProgressBarSpeed = 2;                        // fill per second

    // The scene every loading screen of this kind brings up.
    static std::string _sceneToLoad;

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::Routine LoadRoutine();  // waits for the load, then for the bar
    void LoadingSetup();
    // state
    float _fillTarget = 0;
    std::shared_ptr<engine::AsyncLoad> _asyncOperation;
};
