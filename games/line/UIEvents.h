#pragma once
// The line puzzle's buttons and the back key: the leave confirmation (which
// pauses the countdown), the result panel, leaving to the selector with the
// coins not yet credited, and reloading the level.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/LeaveOnce.h"

namespace GameDrawLine {
class GameManager;
}

class UIEvents : public engine::Component {
    ENGINE_TYPE(UIEvents)
public:
    // content
    engine::GameObject* _obj_result = nullptr;    // result panel
    engine::GameObject* _obj_isexit = nullptr;    // leave confirmation
    GameDrawLine::GameManager* _manager = nullptr;
    engine::ui::Label* resultCup = nullptr;        // the run's cups on the result panel
    engine::ui::Label* resultCoin = nullptr;       // the run's coins on the result panel
    std::shared_ptr<engine::AudioClip> clickSFX;  // every button, on the first source of "AudioSources"
    // The screen's buttons (set when created).
    static engine::Weak<UIEvents> instance;

    UIEvents();
    void Awake() override;
    void Update() override;

    // The leave button and the back key: on the result panel it leaves, otherwise it asks first.
    void ButtonIsExitGame();
    // Yes, leave: the result panel.
    void ButtonYes();
    // No: back to the level, the countdown runs again.
    void ButtonNo();
    void BackTOSelectGameScene();
    // Credits the new coins and goes to the selector through an interstitial.
    void ExitLittleGame();
    // Notes when the child left a small game.
    void AddHappyValue();
    // The same level again (a new 20 s).
    void LoadGameScene();
    // The level that GameDrawLineData points at.
    void LoadNextScene();

private:
    void Click();
    engine::AudioSource* _audio = nullptr;
    LeaveOnce _leave;  // through an interstitial to the selector, once
};
