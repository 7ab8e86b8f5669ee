#pragma once
// The rampage scene's interface: it starts the damage systems, shows the coin
// balance, the level and the experience bar, runs the scene's ad pacing before
// the controls appear, and offers pause, resume and exit. The back key pauses,
// and resumes when the pause panel is open.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace DestroySpace {

class UIDestroyScene : public engine::Component {
    ENGINE_TYPE(UIDestroyScene)
public:
    enum class State { WaitingForAd, Playing, Paused };

    // content
    engine::GameObject* CommonPanel = nullptr;   // play controls and read-outs, hidden until the ad step is over
    engine::GameObject* PausePanel = nullptr;
    engine::ui::FilledImage* ExpPro = nullptr;   // the experience bar
    engine::ui::Label* CoinText = nullptr;
    engine::ui::Label* LevelText = nullptr;
    engine::Animator* LevelAni = nullptr;        // the level badge ("Upgrade")
    std::shared_ptr<engine::AudioClip> ClickClip, CoinClip;
    engine::AudioSource* AudioSet = nullptr;
    // state
    State state = State::WaitingForAd;

    void SetExpProgress(float value);
    void SetLevel(int Level);
    void PauseGame();
    void PauseResume();
    void PauseExit();
    // Controls on: the common panel and the touch controls.
    void ShowControls();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

private:
    void SetState(State next);
    void RefreshCoins();
    void Click();
};

}  // namespace DestroySpace
