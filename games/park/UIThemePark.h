#pragma once
// The park's interface: the coin label that follows the balance, the enter
// button of the ride whose zone the character stands in, pause, the way home,
// and the panel that offers coins for watching an ad. The back key goes home
// as the home button does.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "games/common/LeaveOnce.h"

namespace engine {
class AudioSource;
namespace ui {
class Label;
}
}  // namespace engine

namespace Park {

class ThemeEnterControl;

class UIThemePark : public engine::Component {
    ENGINE_TYPE(UIThemePark)
public:
    static constexpr int kRidePrice = 10;   // coins a paid ride takes
    static constexpr int kAdReward = 20;    // coins an ad gives

    static engine::Weak<UIThemePark> Instance;

    // content
    engine::Weak<engine::GameObject> MainPanel, PausePanel, AdsPanel, EnterButton;
    engine::ui::Label* CoinText = nullptr;
    engine::Weak<engine::AudioSource> MusicSet;   // park music
    engine::Weak<engine::AudioSource> AudioSet;   // effects
    std::shared_ptr<engine::AudioClip> ClickClip, CoinClip;
    // state
    ThemeEnterControl* EnterControl = nullptr;    // the ride whose enter button shows

    UIThemePark();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowEnterButton(ThemeEnterControl* control);
    void HideEnterButton();
    void ClickEnter();
    void PauseGame();
    void ResumeGame();
    void ExitThemePark();
    void WatchAds();
    void CancelAds();
    void AddCoins(int coinNumber);
    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayClickAudio();
    void Publish(engine::Fields& f) const override;

private:
    void RefreshCoins();
    void AdReward();
    LeaveOnce _leave;
};

}  // namespace Park
