#pragma once
// The crocodile's home buttons: its wardrobe opens in the home itself (the
// choice buttons give way to a back button while it is open), and a button
// leads to the pipe puzzle's menu.
#include <memory>

#include "engine/core/Object.h"

class DressControl3;
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class UICrocodile : public engine::Component {
    ENGINE_TYPE(UICrocodile)
public:
    static constexpr const char* PipesScene = "Main";

    // content
    engine::GameObject* ButtonBack = nullptr;     // closes the wardrobe; hidden at start
    engine::GameObject* SelectButtons = nullptr;  // the home's choice buttons
    DressControl3* DressControl = nullptr;        // the wardrobe
    engine::AudioSource* AudioSet = nullptr;            // plays ClickAudio on every button
    std::shared_ptr<engine::AudioClip> ClickAudio;

    UICrocodile();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void SelectDress();
    void HideDress();
    void LoadPipesScene();

private:
    bool _leaving = false;  // the pipe menu is on its way
};
