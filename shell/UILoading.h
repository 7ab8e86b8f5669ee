#pragma once
// The loading screen on the way to the walk and rampage scenes: a bar and a tip.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"

class UILoading : public engine::Component {
    ENGINE_TYPE(UILoading)
public:
    // content
    engine::ui::FilledImage* LoadingImage = nullptr;  // the progress bar
    engine::ui::Label* LoadingInfo = nullptr;         // shows one tip
    float ProgressBarSpeed = 2;                       // fill per second
    std::vector<std::string> infoDescription{"Playing in the playground", "Close to rides and ride",
                                             "Try to jump over the low railings",
                                             "Enjoy the scenery on the Ferris wheel", "Try a bumper car"};
    std::vector<std::string> infoDescription2{"Destroy all buildings", "Gorillas can grow", "Destroy cars and trees"};
    // state
    std::string SceneName = "WalkScene";  // replaced by PlayerPrefsKey::NextScene at start

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    float _fillTarget = 0;
    std::shared_ptr<engine::AsyncLoad> _asyncOperation;
};
