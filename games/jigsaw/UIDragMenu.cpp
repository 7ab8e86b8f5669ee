/*
 * Runs the jigsaw's menu: restores both volumes, saves each change at once, and leaves either for
 * the board or for the selector. The chosen picture travels to the board through PlayerPrefs, not
 * through the scene call. Both ways out hide the banner that Start showed.
 */
#include "games/jigsaw/UIDragMenu.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "games/jigsaw/PuzzleKeys.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

UIDragMenu::UIDragMenu() {
    // These names must match the strings the scene builder gives its buttons.
    Bind("EnterGame", &UIDragMenu::EnterGame);
    Bind("ExitGame", &UIDragMenu::ExitGame);
    Bind("OnFlip", &UIDragMenu::OnFlip);
}

void UIDragMenu::Start() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(BannerAnchor);
    const float music = PlayerPrefs::GetFloat(PrefKeys::PuzzleMusicVolume, 1);
    const float sound = PlayerPrefs::GetFloat(PrefKeys::PuzzleSoundVolume, 1);
    if (MusicSlider) {
        // The value is set before the callback is attached, so filling in the slider does not
        // count as a change by the player.
        MusicSlider->SetValue(music, false);
        MusicSlider->onValueChanged = [this](float v) { OnMusicValueChanged(v); };
    }
    if (SoundSlider) {
        SoundSlider->SetValue(sound, false);
        SoundSlider->onValueChanged = [this](float v) { OnSoundValueChanged(v); };
    }
    // Called directly because the callbacks have not run: this sets the sprites and the source
    // volumes before the music starts.
    SetMusicValue(music);
    SetSoundValue(sound);
    if (MusicAudio && MusicAudio->clip) MusicAudio->Play();
    const bool firstVisit = PlayerPrefs::GetInt(PuzzleKeys::PuzzleMenuGuide, 0) == 0;
    // Stored as soon as the guide is due, so it does not come back even if the player leaves
    // without turning a page.
    if (firstVisit) PlayerPrefs::SetInt(PuzzleKeys::PuzzleMenuGuide, 1);
    if (GuidePanel) GuidePanel->SetActive(firstVisit);
}

void UIDragMenu::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ExitGame();
}

void UIDragMenu::Click() {
    if (SoundAudio && ClickClip) SoundAudio->PlayOneShot(ClickClip);
}

void UIDragMenu::EnterGame(const std::string& TextureName) {
    Click();
    // Must be stored before the scene loads, because UIPuzzleGame::Start reads it to choose the
    // promotion row.
    PlayerPrefs::SetString(PuzzleKeys::PuzzleTextureName, TextureName);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    SceneManager::LoadScene("PuzzleGame");
}

void UIDragMenu::ExitGame() {
    // A second press of Escape or the button while leaving would otherwise click and start the
    // exit again.
    if (_leave.leaving()) return;
    Click();
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    _leave.ToSelector();
}

void UIDragMenu::OnFlip() {
    if (GuidePanel && GuidePanel->activeSelf()) GuidePanel->SetActive(false);
    if (SoundAudio && FlipClip) SoundAudio->PlayOneShot(FlipClip);
}

void UIDragMenu::SetMusicValue(float value) {
    // A value of 0.01 shows the off sprite and 0.02 the on sprite; the source gets the exact value
    // either way.
    if (MusicButton) MusicButton->sprite = MusicSprites[value <= OffVolume ? 1 : 0];
    PlayerPrefs::SetFloat(PrefKeys::PuzzleMusicVolume, value);
    if (MusicAudio) MusicAudio->volume = value;
}

void UIDragMenu::SetSoundValue(float value) {
    if (SoundButton) SoundButton->sprite = SoundSprites[value <= OffVolume ? 1 : 0];
    PlayerPrefs::SetFloat(PrefKeys::PuzzleSoundVolume, value);
    if (SoundAudio) SoundAudio->volume = value;
}

void UIDragMenu::Publish(Fields& f) const {
    f.Add("MusicVolume", MusicAudio ? MusicAudio->volume : 0.f);
    f.Add("SoundVolume", SoundAudio ? SoundAudio->volume : 0.f);
    f.Add("guide", GuidePanel && GuidePanel->activeSelf());
}
