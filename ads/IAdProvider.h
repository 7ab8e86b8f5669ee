#pragma once
// What an ad network offers the ad service.
#include <string>

#include "ads/AdTypes.h"
#include "engine/core/Event.h"

class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    // The type name shown in the log ("NullAdProvider").
    virtual const char* TypeName() const = 0;
    // Prepares the network; called once by the service.
    virtual void Initialize() = 0;
    // An ad of that kind is loaded and can be shown now.
    virtual bool IsReady(AdType type) = 0;
    // Begins to show an ad: true when it did. The callback (may be empty) gets the
    // outcome once the ad is over, or Failed when nothing could be shown.
    virtual bool Show(AdType type, AdShowCallback callback) = 0;
    virtual bool Show(AdType type) = 0;
    virtual void ShowBanner(int anchor) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // Starts loading an ad of that kind.
    virtual void RequestAd(AdType type) = 0;
    // Raised after an interstitial that Show began has been closed.
    engine::Event<> OnInterstitialClosed;
};
