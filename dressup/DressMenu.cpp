/*
 * Brings the player from the wardrobe back home, by way of an ad when one is ready, and runs the
 * coin offer. Leaving tries the two kinds of ad in a drawn order, and the closing callback of the
 * one shown loads home. The coin offer works through the shop, which owns the panel, the sounds
 * and the balance label.
 */
#include "dressup/DressMenu.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "shell/PlayerPrefsKey.h"

namespace {
constexpr const char* kCloseHandler = "DressBackToHome";

// Loads home unless the scene that asked has gone already.
void HomeIfStill(const engine::Weak<engine::Component>& owner) {
    if (owner.get()) engine::SceneManager::LoadScene(DressMenu::HomeScene);
}

bool ShowVideo(MobileAdsManager* ads, const engine::Weak<engine::Component>& owner) {
    if (!ads || !ads->IsVideoAdReady()) return false;
    // The result is ignored: a video broken off leads home just as a finished one does.
    ads->ShowVideoAd(AdShowCallback([owner](ShowResult) { HomeIfStill(owner); }));
    return true;
}

bool ShowInterstitial(MobileAdsManager* ads, engine::Component& owner) {
    if (!ads || !ads->IsInterstitialReady()) return false;
    engine::Weak<engine::Component> weak(&owner);
    engine::Weak<MobileAdsManager> service(ads);
    // Registered before the ad is shown so its closing cannot be missed. The handler takes itself
    // off first, or a later interstitial would load home again.
    ads->InterstitialClosed.Add(&owner, kCloseHandler, [weak, service] {
        if (MobileAdsManager* s = service.get()) s->InterstitialClosed.Remove(weak.get(), kCloseHandler);
        HomeIfStill(weak);
    });
    ads->ShowInterstitial();
    return true;
}
}  // namespace

void DressMenu::ClickBackToHome(DressShop& shop, engine::Component& owner) {
    if (_leaving) return;
    // Nothing sets this back, so one menu object leaves only once.
    _leaving = true;
    shop.PlaySound(shop.ClickAudio);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    engine::Weak<engine::Component> weak(&owner);
    const bool videoFirst = engine::Random::Range(0, 2) == 1;
    // The second kind is tried only when the first is not ready, so at most one ad is shown.
    bool shown = videoFirst ? (ShowVideo(ads, weak) || ShowInterstitial(ads, owner))
                            : (ShowInterstitial(ads, owner) || ShowVideo(ads, weak));
    if (!shown) engine::SceneManager::LoadScene(HomeScene);
}

void DressMenu::ClickAddCoin(DressShop& shop) {
    shop.PlaySound(shop.ClickAudio);
    shop.OpenPanel();
}

void DressMenu::CloseAddCoin(DressShop& shop) {
    shop.PlaySound(shop.ClickAudio);
    if (shop.AddCoinPanel && shop.AddCoinPanel->activeSelf()) shop.AddCoinPanel->SetActive(false);
}

void DressMenu::WatchAds(DressShop& shop, engine::Component& owner) {
    shop.PlaySound(shop.ClickAudio);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads || !ads->IsRewardedAdReady()) return;
    engine::Weak<engine::Component> weak(&owner);
    DressShop* s = &shop;  // lives as long as `owner`
    ads->ShowRewardedAd(AdShowCallback([weak, s](ShowResult result) {
        // The owner is tested before s is touched, because the raw shop pointer holds only while
        // the owner lives.
        if (!weak.get() || result != ShowResult::Finished) return;
        PlayerPrefsKey::AddGameCoins(DressMenu::RewardCoins);
        s->ShowCoins();
    }));
}
