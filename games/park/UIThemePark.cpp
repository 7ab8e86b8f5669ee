/*
 * Drives the park's panels, coin label and touch controls, and sells rides. A ride registers
 * itself through ShowEnterButton, ClickEnter takes the price and calls that ride's Enter, and the
 * ride's Leave calls ShowEnterButton again to bring the interface back. With too few coins the ads
 * panel opens instead, and WatchAds pays out through AddCoins. Rides reach this object through the
 * static Instance, set in Awake.
 */
#include "games/park/UIThemePark.h"

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/UI.h"
#include "games/park/ThemeEnterControl.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/SceneNames.h"

using namespace engine;

namespace Park {

Weak<UIThemePark> UIThemePark::Instance;

namespace {
void SetShown(const Weak<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

UIThemePark::UIThemePark() {
    Bind("ClickEnter", &UIThemePark::ClickEnter);
    Bind("PauseGame", &UIThemePark::PauseGame);
    Bind("ResumeGame", &UIThemePark::ResumeGame);
    Bind("ExitThemePark", &UIThemePark::ExitThemePark);
    Bind("WatchAds", &UIThemePark::WatchAds);
    Bind("CancelAds", &UIThemePark::CancelAds);
}

void UIThemePark::Awake() { Instance = this; }

void UIThemePark::Start() {
    // The event reports changes only, so the label is also filled once by hand.
    PlayerPrefsKey::OnCoinChange.Add(this, "RefreshCoins", [this] { RefreshCoins(); });
    RefreshCoins();
    TouchControls::SetButtonCaption(1, "Jump");
    TouchControls::SetButtonCaption(2, "Honk");
    TouchControls::SetEnabled(true);
    TouchControls::SetButtonShown(1, true);
    TouchControls::SetButtonShown(2, false);
    TouchControls::SetButtonShown(3, false);
}

// The touch controls are static and outlive this scene, so all three buttons are put back to
// shown; the coin callback captures this object and has to go with it.
void UIThemePark::OnDestroy() {
    PlayerPrefsKey::OnCoinChange.Remove(this, "RefreshCoins");
    TouchControls::SetEnabled(false);
    TouchControls::SetButtonShown(1, true);
    TouchControls::SetButtonShown(2, true);
    TouchControls::SetButtonShown(3, true);
}

void UIThemePark::Update() {
    if (Input::GetKeyDown(KeyCode::Back)) ExitThemePark();
}

void UIThemePark::RefreshCoins() {
    if (CoinText) CoinText->text = std::to_string(PlayerPrefsKey::GetGameCoins());
}

// The latest caller owns the button. Showing the main panel and unmuting the music undo what
// ClickEnter did when the ride began.
void UIThemePark::ShowEnterButton(ThemeEnterControl* control) {
    EnterControl = control;
    SetShown(MainPanel, true);
    SetShown(EnterButton, true);
    if (AudioSource* m = MusicSet.get()) m->mute = false;
}

// EnterControl keeps pointing at the last ride; only the button goes.
void UIThemePark::HideEnterButton() { SetShown(EnterButton, false); }

void UIThemePark::ClickEnter() {
    PlayClickAudio();
    // Exactly 10 coins still buy a ride; with 9 the ads panel opens, nothing is taken, and the
    // controls stay off until CancelAds.
    if (PlayerPrefsKey::GetGameCoins() < kRidePrice) {
        SetShown(AdsPanel, true);
        TouchControls::SetEnabled(false);
        return;
    }
    PlayerPrefsKey::AddGameCoins(-kRidePrice);
    RefreshCoins();
    if (EnterControl) EnterControl->Enter();
    SetShown(EnterButton, false);
    SetShown(MainPanel, false);
    if (AudioSource* m = MusicSet.get()) m->mute = true;
}

void UIThemePark::PauseGame() {
    PlayClickAudio();
    SetShown(PausePanel, true);
    TouchControls::SetEnabled(false);
    // Scaled time stands still until ResumeGame or ExitThemePark sets the scale back to 1.
    Time::SetTimeScale(0);
}

void UIThemePark::ResumeGame() {
    PlayClickAudio();
    SetShown(PausePanel, false);
    TouchControls::SetEnabled(true);
    Time::SetTimeScale(1);
}

void UIThemePark::ExitThemePark() {
    // The back key and the home button both end here, so a second press while the scene change is
    // under way is dropped.
    if (_leave.leaving()) return;
    PlayClickAudio();
    // Leaving from the pause panel would otherwise carry a time scale of 0 into the home scene.
    Time::SetTimeScale(1);
    _leave.To(SceneNames::Home);
}

void UIThemePark::AdReward() { AddCoins(kAdReward); }

// A rewarded ad comes first and pays only when watched to the end; the interstitial in its place
// pays on closing. The ads panel stays open afterwards, until CancelAds.
void UIThemePark::WatchAds() {
    PlayClickAudio();
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    if (ads->IsRewardedAdReady()) {
        Weak<UIThemePark> self(this);
        ads->ShowRewardedAd([self](ShowResult r) {
            if (r == ShowResult::Finished)
                if (UIThemePark* park = self.get()) park->AdReward();
        });
    } else if (ads->IsInterstitialReady()) {
        ads->InterstitialClosed.Add(this, "AdReward", [this] {
            // Removed before paying, so one closing gives the coins once.
            if (MobileAdsManager* a = MobileAdsManager::Instance.get()) a->InterstitialClosed.Remove(this, "AdReward");
            AdReward();
        });
        ads->ShowInterstitial();
    }
}

void UIThemePark::CancelAds() {
    SetShown(AdsPanel, false);
    TouchControls::SetEnabled(true);
}

void UIThemePark::AddCoins(int coinNumber) {
    PlayAudio(CoinClip);
    PlayerPrefsKey::AddGameCoins(coinNumber);
    RefreshCoins();
}

void UIThemePark::PlayAudio(const std::shared_ptr<AudioClip>& clip) {
    if (AudioSource* a = AudioSet.get(); a && clip) a->PlayOneShot(clip);
}

void UIThemePark::PlayClickAudio() { PlayAudio(ClickClip); }

void UIThemePark::Publish(Fields& f) const {
    f.Add("coins", PlayerPrefsKey::GetGameCoins());
    f.Add("leaving", _leave.leaving());
}

}  // namespace Park
