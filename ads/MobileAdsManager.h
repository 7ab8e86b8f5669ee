#pragma once
// The ad service: every ad request of the scenes goes through it to its one
// provider, with a log line for each. It survives scene loads; a second copy
// that a later scene brings along removes itself at once.
#include <memory>
#include <string>

#include "ads/IAdProvider.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class MobileAdsManager : public engine::Component {
    ENGINE_TYPE(MobileAdsManager)
public:
    // The live service; absent before the first one is created and after it is destroyed.
    static engine::Weak<MobileAdsManager> Instance;

    // content
    bool _autoInitialize = true;  // initialise as soon as the service is created
    bool _debugLogs = true;       // write the service's log lines

    // state
    std::shared_ptr<IAdProvider> Provider;  // where every request goes
    engine::Event<> InterstitialClosed;     // callers' handlers for the end of an interstitial

    void Awake() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    void Initialize();
    // Puts `provider` in place (a new NullAdProvider when null).
    void SetProvider(std::shared_ptr<IAdProvider> provider);
    bool isInitialized() const { return _isInitialized; }

    bool IsInterstitialReady() const;
    bool IsRewardedAdReady() const;
    bool IsVideoAdReady() const;

    void ShowInterstitial();
    // Shows an interstitial, then loads `nextScene` once: after the ad closes, or at once
    // when none could be shown. With an empty name it only shows the ad.
    void ShowInterstitialAds(const std::string& nextScene);
    void ShowRewardedAd(AdShowCallback callback);
    void ShowRewardedAd(AdShowCallbackSimple callback);
    void ShowRewardedAd();
    void ShowVideoAd(AdShowCallback callback);
    void ShowVideoAd(AdShowCallbackSimple callback);
    void ShowVideoAd();
    // Shows a video, then loads `nextScene` whatever the result.
    void ShowSpecialVideo(const std::string& nextScene);
    void ShowBannerAds(int anchor);
    void HideBannerAds();
    void DestroyBanner();
    void RequestInterstitial();

    // Writes "[MobileAdsManager] " + message to the log when _debugLogs is set.
    void LogMessage(const std::string& message) const;

private:
    void Relay();  // provider's close event to InterstitialClosed
    // Logs `request`, then shows an ad of `type` that reports to `callback`.
    void ShowWithResult(AdType type, const char* request, AdShowCallback callback);
    bool _isInitialized = false;
};
