/*
 * Keeps the ad network and the analytics service in use behind two pointers that start at
 * do-nothing objects and never become null. Current() reads the pointer on each call, so a
 * replacement is seen by later calls only, and a reference taken earlier still leads to the old
 * object. SetCurrent takes no ownership: what it is given must stay alive until another is set.
 */
#include "ads/AdNetwork.h"

namespace {
class NullUnit : public IAdUnit {
public:
    void Load() override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
};

class NullVideo : public IRewardedVideo {
public:
    void Load(const std::string&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

// Never has an ad and sends nothing.
class NullAdNetwork : public IAdNetwork {
public:
    void Initialize(const std::string&) override {}
    IRewardedVideo& RewardedVideo() override { return _video; }
    // Callers get a real unit rather than null, but one that never reports itself loaded.
    std::unique_ptr<IAdUnit> CreateInterstitial(const std::string&) override { return std::make_unique<NullUnit>(); }
    std::unique_ptr<IAdUnit> CreateBanner(const std::string&, int) override { return std::make_unique<NullUnit>(); }

private:
    NullVideo _video;
};

class NullAnalytics : public IAnalytics {
public:
    void SetVerboseLogging() override {}
    void StartSession(const std::string&, const std::string&) override {}
};

NullAdNetwork g_nullNetwork;
IAdNetwork* g_network = &g_nullNetwork;
NullAnalytics g_nullAnalytics;
IAnalytics* g_analytics = &g_nullAnalytics;
}  // namespace

IAdNetwork& IAdNetwork::Current() { return *g_network; }
void IAdNetwork::SetCurrent(IAdNetwork* n) { g_network = n ? n : &g_nullNetwork; }
IAnalytics& IAnalytics::Current() { return *g_analytics; }
void IAnalytics::SetCurrent(IAnalytics* a) { g_analytics = a ? a : &g_nullAnalytics; }
