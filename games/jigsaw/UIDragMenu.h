#pragma once
// The jigsaw's menu: a book of pictures to leaf through, one button per picture
// that opens the board with it, the music and sound volumes of the puzzle, and a
// guide shown on the first visit until the first page is turned.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/LeaveOnce.h"

class UIDragMenu : public engine::Component {
    ENGINE_TYPE(UIDragMenu)
public:
    // content
    engine::GameObject* GuidePanel = nullptr;
    engine::ui::Slider* MusicSlider = nullptr;
    engine::ui::Slider* SoundSlider = nullptr;
    engine::AudioSource* MusicAudio = nullptr;      // the menu's tune
    engine::AudioSource* SoundAudio = nullptr;      // clicks and page turns
    std::shared_ptr<engine::AudioClip> ClickClip, FlipClip;
    engine::ui::Image* MusicButton = nullptr;       // shows MusicSprites[0] (on) or [1] (off)
    std::array<std::string, 2> MusicSprites;
    engine::ui::Image* SoundButton = nullptr;
    std::array<std::string, 2> SoundSprites;

    static constexpr int BannerAnchor = 7;          // lower centre
    static constexpr float OffVolume = 0.01f;       // at or below: the off sprite

    UIDragMenu();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // A picture's button: opens the board with `TextureName`, without an ad.
    void EnterGame(const std::string& TextureName);
    // Back to the selector, through an interstitial.
    void ExitGame();
    // The book turned a page.
    void OnFlip();
    void OnMusicValueChanged(float value) { SetMusicValue(value); }
    void OnSoundValueChanged(float value) { SetSoundValue(value); }
    void SetMusicValue(float value);
    void SetSoundValue(float value);

private:
    void Click();
    LeaveOnce _leave;
};
