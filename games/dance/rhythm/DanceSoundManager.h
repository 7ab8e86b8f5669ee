#pragma once
// The rhythm game's music: a random song on the begin screen, the chosen song
// from its start when the dance begins, and the start and end sounds.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "games/dance/rhythm/DanceControl.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Rhythm {

class DanceSoundManager : public engine::Component {
    ENGINE_TYPE(DanceSoundManager)
public:
    // content
    DanceControl* _dancecontrol = nullptr;
    engine::AudioSource* _musicsources = nullptr;   // the music player
    engine::AudioSource* _soundsourece = nullptr;   // one-shot effects
    std::vector<std::shared_ptr<engine::AudioClip>> _BgMusic;  // the songs, by table row
    std::shared_ptr<engine::AudioClip> _begingready;  // on start
    std::shared_ptr<engine::AudioClip> _endready;     // when the song ends

    void SetGirlDanceMusic(DanceControl::DanceState state);
    // The music player's clip length and play position in seconds; 0 without player or clip.
    float GetMusicLength() const;
    float GetCurrentMusicTime() const;
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    void Publish(engine::Fields& f) const override;
};

}  // namespace Rhythm
