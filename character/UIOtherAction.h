#pragma once
// The home's special action, unlocked once by watching a rewarded ad to its end:
// action 6 through the home menu (the sweet girl goes to her dance scene instead).
// The dog and the mouse also wear a Christmas hat that the hat button puts on
// (with the silly action 7) and takes off; the choice is kept in "ChristmasHat".
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
namespace ui {
class Button;
class Image;
}
}  // namespace engine

class UIOtherAction : public engine::Component {
    ENGINE_TYPE(UIOtherAction)
public:
    static constexpr const char* HaveBuyAction = "HaveBuyAction";
    static constexpr float LightTime = 3;  // the glow after an unlock, seconds

    // content
    engine::ui::Button* Button = nullptr;         // the special action's button
    engine::GameObject* ButtonPoint = nullptr;    // the badge that invites the child to watch an ad
    engine::GameObject* UpgradeLight = nullptr;   // the glow after unlocking
    engine::ui::Image* buttonBg = nullptr;        // the button's picture: locked or unlocked
    std::vector<std::string> buttonSpriteName;    // locked, unlocked
    engine::Weak<PlayerAniController> playerSet;  // the first found when not set
    engine::GameObject* christmasHat = nullptr;   // child 0 of "ItemChristmasHat" when not set
    engine::Tween christmasTween;                 // the hat's pop onto the head, made from the hat when not set
    engine::AudioSource* AudioSet = nullptr;      // plays the hat's jingle
    std::shared_ptr<engine::AudioClip> HatAudio;

    // state
    bool isShowChristmas = false;

    UIOtherAction();
    void Awake() override;
    void OnEnable() override;
    void Publish(engine::Fields& f) const override;

    void ClickButton();
    void StartAction();
    void ChristmasButtonClick();
    void HideLight();

private:
    PlayerAniController* Player();
    bool WearsHat();  // the dog and the mouse
    bool _leaving = false;  // the sweet girl's dance scene is on its way
};
