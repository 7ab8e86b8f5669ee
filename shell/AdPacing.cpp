/*
 * Puts an ad, when one is due and ready, before an action that the caller passes in as a function.
 * Both helpers read and raise counters in PlayerPrefsKey, prefer an interstitial to a video, and
 * run the action at once when neither is ready. Otherwise the action waits for the interstitial's
 * closed event or the video's callback, wrapped so that it is skipped once its owner is destroyed.
 */
#include "shell/AdPacing.h"

#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "shell/PlayerPrefsKey.h"

namespace {
constexpr int kNoMoreActionAds = 20;  // from this gap on, no action ad is tried

// `fn` wrapped so that it does nothing once `owner` is destroyed (null: always runs).
std::function<void()> WhileAlive(const engine::Object* owner, std::function<void()> fn) {
    if (!owner) return fn;
    return [life = owner->lifeToken(), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

// Runs `fn` once when the next interstitial closes; the handler removes itself first.
void OnInterstitialClosed(MobileAdsManager& ads, const engine::Object* owner, std::function<void()> fn) {
    static int handlers = 0;
    // A fresh number per handler lets one owner wait more than once without one removal taking out
    // another handler.
    std::string name = "AdsCall#" + std::to_string(++handlers);
    engine::Weak<MobileAdsManager> service(&ads);
    ads.InterstitialClosed.Add(owner, name, [service, owner, name, fn = std::move(fn)] {
        if (MobileAdsManager* a = service.get()) a->InterstitialClosed.Remove(owner, name);
        fn();
    });
}
}  // namespace

namespace AdPacing {

void RunActionPacing(const engine::Object* owner, std::function<void()> playAction) {
    if (PlayerPrefsKey::GameSceneAdsShowNumMax >= kNoMoreActionAds) {
        playAction();
        return;
    }
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (PlayerPrefsKey::GameSceneAdsShowNum < PlayerPrefsKey::GameSceneAdsShowNumMax || !ads) {
        playAction();
        ++PlayerPrefsKey::GameSceneAdsShowNum;
        return;
    }
    // playAction is moved from here, so the paths below must call play.
    auto play = WhileAlive(owner, std::move(playAction));
    if (ads->IsInterstitialReady()) {
        OnInterstitialClosed(*ads, owner, play);
        ads->ShowInterstitial();
    } else {
        ads->RequestInterstitial();
        if (!ads->IsVideoAdReady()) {
            play();
            ++PlayerPrefsKey::GameSceneAdsShowNum;  // the next press tries again
            return;
        }
        ads->ShowVideoAd(AdShowCallback([play](ShowResult) { play(); }));
    }
    int& max = PlayerPrefsKey::GameSceneAdsShowNumMax;
    PlayerPrefsKey::GameSceneAdsShowNum = 0;
    // Gaps of 5 and 6 become 6 and 8; the reset counter then goes to 1, as this press already
    // counts towards the next gap.
    max += max > 5 ? 2 : 1;
    ++PlayerPrefsKey::GameSceneAdsShowNum;
}

void RunDestroyAdsPacing(const engine::Object* owner, std::function<void()> showControls) {
    ++PlayerPrefsKey::DestroyAdsNumber;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    auto show = WhileAlive(owner, std::move(showControls));
    bool due = PlayerPrefsKey::CanshowDestroyAds() && ads;
    if (due && ads->IsInterstitialReady()) {
        ++PlayerPrefsKey::DestroyShowAdsNumber;
        OnInterstitialClosed(*ads, owner, show);
        ads->ShowInterstitial();
    } else if (due && ads->IsVideoAdReady()) {
        ads->ShowVideoAd(AdShowCallback([show](ShowResult) {
            // Outside the owner guard: the video counts even if the owner is gone.
            ++PlayerPrefsKey::DestroyShowAdsNumber;
            show();
        }));
    } else {
        show();
    }
}

}  // namespace AdPacing
