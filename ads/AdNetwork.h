#pragma once
// The small surface through which DirectAds drives a mobile ad network and
// AnalyticsStarter an analytics service. The app holds null services (nothing
// is sent anywhere); tests put in recording fakes.
#include <functional>
#include <memory>
#include <string>

// The events an ad object raises (on the main thread).
struct AdNetworkEvents {
    std::function<void()> loaded, opening, started, closed, leaving;
    std::function<void(const std::string&)> failedToLoad;              // the network's message
    std::function<void(double amount, const std::string& type)> rewarded;
};

// An interstitial or a banner made for one ad unit.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;
    AdNetworkEvents events;
    virtual void Load() = 0;                  // with an empty request
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// The network's one rewarded-video object.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    AdNetworkEvents events;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual IRewardedVideo& RewardedVideo() = 0;
    virtual std::unique_ptr<IAdUnit> CreateInterstitial(const std::string& unitId) = 0;
    // A banner of the network's standard size at `position` (0 top, 1 bottom).
    virtual std::unique_ptr<IAdUnit> CreateBanner(const std::string& unitId, int position) = 0;

    // The network in use (a null network unless a test sets another).
    static IAdNetwork& Current();
    static void SetCurrent(IAdNetwork* network);   // nullptr: back to the null network
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetVerboseLogging() = 0;          // the most verbose log level
    virtual void StartSession(const std::string& iosKey, const std::string& androidKey) = 0;

    static IAnalytics& Current();
    static void SetCurrent(IAnalytics* analytics);
};
