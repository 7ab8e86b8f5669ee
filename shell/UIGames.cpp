/*
 * Offers the mini-games and the way home. Start puts up the banner and OnDestroy takes it down, so
 * it lasts as long as the selector. SelectGames and ExitGames first ask MenuGuard; the one then
 * starts a background load, the other goes home through a ready ad or directly.
 */
#include "shell/UIGames.h"

#include "ads/MobileAdsManager.h"
#include "engine/input/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "shell/MenuGuard.h"
#include "shell/SceneNames.h"

namespace {
constexpr int kLowerCenter = 7;
const char* const kHome = SceneNames::Home;

// Leads home after a video, whatever its result; made once for the whole run.
const AdShowCallback& HomeAfterVideo() {
    // Captures nothing and is static, so it stays valid even if the selector is gone when the
    // video ends.
    static const AdShowCallback callback = [](ShowResult) { engine::SceneManager::LoadScene(kHome); };
    return callback;
}
}  // namespace

UIGames::UIGames() {
    Bind("SelectGames", &UIGames::SelectGames);
    Bind("ExitGames", &UIGames::ExitGames);
}

void UIGames::Start() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(kLowerCenter);
    engine::Time::SetTimeScale(1);
}

void UIGames::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ExitGames();
}

void UIGames::OnDestroy() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

void UIGames::SelectGames(const std::string& number) {
    if (MenuGuard::Blocked()) return;
    if (LoadingPanel) LoadingPanel->SetActive(true);
    _load = engine::SceneManager::LoadSceneAsync(number);
}

void UIGames::ExitGames() {
    if (MenuGuard::Blocked()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // Both flags are false without an ad service, so the calls through ads below are reached only
    // when it exists.
    bool interstitial = ads && ads->IsInterstitialReady();
    bool video = ads && ads->IsVideoAdReady();
    // The draw matters only when both kinds are ready: 1 picks the interstitial, anything else the
    // video. With one kind ready that one is shown, and with none home loads directly.
    bool interstitialFirst = engine::Random::Range(0, 2) == 1;
    if (interstitial && (interstitialFirst || !video))
        ads->ShowInterstitialAds(kHome);
    else if (video)
        ads->ShowVideoAd(HomeAfterVideo());
    else
        engine::SceneManager::LoadScene(kHome);
}

void UIGames::Publish(engine::Fields& f) const { f.Add("loading", _load ? _load->sceneName : std::string()); }
