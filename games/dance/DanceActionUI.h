#pragma once
// The practice screen of the swipe dance: one move at a time, stepped through
// with previous and next; a hand shows the swipe; the two diagonals are locked
// until bought for the day (30 coins) or unlocked by a rewarded ad.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine
class DanceAction;

class DanceActionUI : public engine::Component {
    ENGINE_TYPE(DanceActionUI)
public:
    static constexpr int kUnlockPrice = 30;   // coins for a diagonal, for the day
    static constexpr int kAdCoins = 20;       // coins for a rewarded ad
    static constexpr float kGuideDelay = 3;   // seconds before the hand shows the swipe

    // content
    engine::ui::Label* CoinLabel = nullptr;
    engine::GameObject* Panel_NoCoin = nullptr;      // not enough coins
    engine::GameObject* lockPanel = nullptr;
    engine::GameObject* unlockPanel = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* freeButton = nullptr;
    engine::ui::Image* additionSprite = nullptr;     // the move class picture
    engine::ui::Image* directionSprite = nullptr;    // the direction picture
    engine::ui::Label* actionlockLbl = nullptr;      // the move's name on the lock panel
    engine::ui::Label* actionUnlockLbl = nullptr;    // and on the unlock panel
    std::vector<std::string> actionName;             // the six moves' names, by move number
    engine::GameObject* guideHand = nullptr;
    engine::Animator* guideAnim = nullptr;
    engine::AudioSource* AudioSet = nullptr;         // plays this screen's sounds
    std::shared_ptr<engine::AudioClip> ClickClip;
    std::shared_ptr<engine::AudioClip> CoinClip;     // coins paid or earned
    DanceAction* danceAction = nullptr;
    engine::Transform* particleParent = nullptr;
    std::vector<std::string> additionParticle;       // effect templates, by move class

    // state
    int CurrentIndex = 0;                            // the selected move

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Bound to controls.
    void ChangePrevious();
    void ChangeNext();
    void BuyUnlockAction();
    void FreeUnlockAction();
    void ClickAddCoin();
    void CloseAddCoin();
    void WatchAds();
    void ClickBackToHome();
    // Called by the swipe reader.
    void StartGuide();
    void HideGuide();
    void PlayLockButtonAnim();
    void StartDance(int _tag);

    // The selected move is a diagonal not unlocked today.
    bool IsLocked() const;

private:
    void ShowAction();
    void Step(int by);
    void Unlock(int move);
    void RefreshCoins();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    bool _leaving = false;   // the way home has started
};
