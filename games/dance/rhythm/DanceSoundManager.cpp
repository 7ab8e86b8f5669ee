/*
 * Plays music and effects as the dance moves from state to state. Songs run on one source and
 * one-shot sounds on another, so stopping the music does not cut off a start or end sound.
 * DanceReady loads the chosen song and Dance plays whatever is loaded, so the states have to
 * arrive in that order.
 */
#include "games/dance/rhythm/DanceSoundManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace Rhythm {

void DanceSoundManager::SetGirlDanceMusic(DanceControl::DanceState state) {
    using S = DanceControl::DanceState;
    switch (state) {
        case S::DanceBegin:
            if (_musicsources && !_BgMusic.empty()) {
                // The upper bound is exclusive, so the size itself is never drawn and the index
                // stays inside the list.
                _musicsources->clip = _BgMusic[size_t(Random::Range(0, int(_BgMusic.size())))];
                _musicsources->Play();
            }
            break;
        case S::DanceReady: {
            PlaySound(_begingready);
            if (!_musicsources) break;
            _musicsources->Stop();
            const int song = _dancecontrol ? _dancecontrol->GetCurrentMusicTag() : 0;
            // For a song outside the list the old clip stays loaded, so Dance would then play that
            // one.
            if (song < 0 || song >= int(_BgMusic.size())) {
                Log::Warning("DanceSoundManager: no song clip " + std::to_string(song));
                break;
            }
            // Loaded but not started, so GetMusicLength can already report the chosen song before
            // the dance begins.
            _musicsources->clip = _BgMusic[size_t(song)];
            break;
        }
        case S::Dance:
            if (_musicsources) _musicsources->Play();
            break;
        case S::DanceEndReady:
            PlaySound(_endready);
            // Stop leaves the clip in place, so the song's length can still be read afterwards.
            if (_musicsources) _musicsources->Stop();
            break;
        case S::DanceShowTime:
        case S::DanceEnd: break;
    }
}

float DanceSoundManager::GetMusicLength() const {
    return _musicsources && _musicsources->clip ? float(_musicsources->clip->length()) : 0.f;
}

float DanceSoundManager::GetCurrentMusicTime() const {
    return _musicsources && _musicsources->clip ? _musicsources->time() : 0.f;
}

// A missing source or clip means silence, not an error, so callers need not check first.
void DanceSoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (_soundsourece && clip) _soundsourece->PlayOneShot(clip);
}

void DanceSoundManager::Publish(Fields& f) const {
    auto name = [](const std::shared_ptr<AudioClip>& clip) { return clip ? clip->name() : std::string("-"); };
    f.Add("_musicsources.clip", _musicsources ? name(_musicsources->clip) : std::string("-"));
    f.Add("_musicsources.isPlaying", _musicsources && _musicsources->isPlaying());
    f.Add("_musicsources.time", GetCurrentMusicTime());
    std::string songs;
    for (const auto& clip : _BgMusic) songs += (songs.empty() ? "" : " ") + name(clip);
    f.Add("_BgMusic", songs);  // the songs by table row; "-" for a missing one
    f.Add("_begingready", name(_begingready));
    f.Add("_endready", name(_endready));
}

}  // namespace Rhythm
