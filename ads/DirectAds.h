#pragma once
// A scene's own ad component: drives the ad network directly (not through the
// ad service), loading an interstitial, a rewarded video and a banner and
// reloading each kind after it has been shown. Only the Android identifiers
// are used; empty unit identifiers request nothing.
#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "engine/core/Object.h"

class DirectAds : public engine::Component {
    ENGINE_TYPE(DirectAds)
public:
    // content
    std::string androidAppId, iosAppId;
    std::string androidInterstitialId, iosInterstitialId;
    std::string androidRewardedId, iosRewardedId;
    std::string androidBannerId, iosBannerId;

    void Start() override;
    void OnDestroy() override;
    void RequestInterstitial();
    void RequestRewardedVideo();
    void RequestBanner(int position);
    void ShowBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void DestroyBanner();
    void DestroyInterstitial();
    void Publish(engine::Fields& f) const override;

private:
    void Attach(AdNetworkEvents& events, const std::string& kind, bool isBanner);
    std::unique_ptr<IAdUnit> _banner, _interstitial;
    IRewardedVideo* _video = nullptr;
};
