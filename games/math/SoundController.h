#pragma once
// The math quiz's sounds and its sound switch, stored under "sound".
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace GameMath {

class SoundController : public engine::Component {
    ENGINE_TYPE(SoundController)
public:
    // content, each clip skipped when unset
    std::shared_ptr<engine::AudioClip> wrong, levelUp, bestScore, gameover;
    engine::ui::Label* soundIcon = nullptr;  // drawn in the icon font

    // The sound controller of the scene that is open.
    static engine::Weak<SoundController> sound;

    static constexpr const char* SoundKey = "sound";
    static constexpr const char* SpeakerGlyph = "\xEF\x80\xA6";  // U+F026

    SoundController();
    void Awake() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    // The sound button: on becomes off and off becomes on.
    void switchSound();
    // Sets the listener's volume from the stored switch.
    void setVolume();
    void playWrong();
    void playlevelUp();
    void playbestScore();
    void playGameOver();

private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    engine::AudioSource* _audio = nullptr;
    float _volumeBefore = 1;  // the listener's volume when the scene opened
};

}  // namespace GameMath
