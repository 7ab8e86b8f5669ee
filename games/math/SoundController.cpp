/*
 * Keeps the stored sound switch, the listener's volume and the switch icon in step while the scene
 * is open, and plays one-shot clips through the component's audio source. Awake and switchSound
 * both go through setVolume, which derives volume and icon from the stored flag.
 */
#include "games/math/SoundController.h"

#include "engine/data/PlayerPrefs.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace GameMath {

Weak<SoundController> SoundController::sound;

namespace {
const bool registered = (Runtime::OnReset([] { SoundController::sound.reset(); }), true);
constexpr Color kIconOn = Color::white();
constexpr Color kIconOff = Color(1, 1, 1, 0.35f);
}  // namespace

SoundController::SoundController() { Bind("switchSound", &SoundController::switchSound); }

void SoundController::Awake() {
    sound = this;
    _audio = GetComponent<AudioSource>();
    // Must be read before setVolume overwrites it; otherwise OnDestroy would restore the switch's
    // volume instead of the earlier one.
    _volumeBefore = AudioListener::volume();
    setVolume();
}

void SoundController::OnDestroy() {
    // The switch is this game's own: the rest of the app sounds as it did before.
    AudioListener::SetVolume(_volumeBefore);
}

void SoundController::switchSound() {
    // A missing key reads as 1, so the first press ever stores 0.
    PlayerPrefs::SetInt(SoundKey, PlayerPrefs::GetInt(SoundKey, 1) == 0 ? 1 : 0);
    setVolume();
}

void SoundController::setVolume() {
    const bool on = PlayerPrefs::GetInt(SoundKey, 1) != 0;
    AudioListener::SetVolume(on ? 1.f : 0.f);
    // The volume is already applied here; a scene without an icon skips just the drawing.
    if (!soundIcon) return;
    if (!on) soundIcon->text = SpeakerGlyph;
    soundIcon->color = on ? kIconOn : kIconOff;
}

void SoundController::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (clip && _audio) _audio->PlayOneShot(clip);
}

void SoundController::playWrong() { PlayOnce(wrong); }
void SoundController::playlevelUp() { PlayOnce(levelUp); }
void SoundController::playbestScore() { PlayOnce(bestScore); }
void SoundController::playGameOver() { PlayOnce(gameover); }

void SoundController::Publish(Fields& f) const {
    f.Add("sound", PlayerPrefs::GetInt(SoundKey, 1));
    f.Add("volume", AudioListener::volume());
}

}  // namespace GameMath
