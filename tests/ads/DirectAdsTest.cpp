// The analytics start-up and the puzzle's own ad component over recording fakes:
// one session per run with the first matching key; DirectAds' order of calls,
// empty identifiers that request nothing, shows only when loaded, reloads after a close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AnalyticsStarter.h"
#include "ads/DirectAds.h"
#include "engine/core/Log.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"

namespace {
// One log shared by the fakes, so a single comparison checks the order of calls across network,
// units and video. It outlives each test, which is why the DirectAds tests clear it before the
// calls they check.
std::vector<std::string> calls;

// Load only records the call and leaves `loaded` alone; a test sets the flag by hand to decide
// when the ad counts as ready. `kind` is the prefix that tells interstitial and banner calls apart
// in the log.
struct FakeUnit : IAdUnit {
    std::string kind;
    bool loaded = false;
    explicit FakeUnit(std::string k) : kind(std::move(k)) {}
    void Load() override { calls.push_back(kind + ".Load"); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { calls.push_back(kind + ".Show"); }
    void Destroy() override { calls.push_back(kind + ".Destroy"); }
};
struct FakeVideo : IRewardedVideo {
    bool loaded = false;
    void Load(const std::string& unit) override { calls.push_back("video.Load " + unit); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { calls.push_back("video.Show"); }
};
struct FakeNetwork : IAdNetwork {
    FakeVideo video;
    // Points at the newest interstitial without owning it: the unit belongs to whoever called
    // CreateInterstitial, so the pointer is good only while that owner keeps it. Banners do not
    // set it.
    FakeUnit* last = nullptr;
    void Initialize(const std::string& appId) override { calls.push_back("Initialize " + appId); }
    IRewardedVideo& RewardedVideo() override { return video; }
    std::unique_ptr<IAdUnit> CreateInterstitial(const std::string& unit) override {
        calls.push_back("CreateInterstitial " + unit);
        auto u = std::make_unique<FakeUnit>("interstitial");
        last = u.get();
        return u;
    }
    std::unique_ptr<IAdUnit> CreateBanner(const std::string& unit, int) override {
        calls.push_back("CreateBanner " + unit);
        return std::make_unique<FakeUnit>("banner");
    }
};
struct FakeAnalytics : IAnalytics {
    std::vector<std::string> sessions;
    void SetVerboseLogging() override { calls.push_back("verbose"); }
    void StartSession(const std::string& ios, const std::string& android) override {
        // The bar keeps the two keys apart, so an empty iOS key shows as a leading "|".
        sessions.push_back(ios + "|" + android);
    }
};
}  // namespace

TEST(DirectAds, EmptyIdentifiersWarnInitialiseAndRequestNothing) {
    FakeNetwork network;  // outlives the scene, as the network's objects do
    auto game = testing::Game::Start("Logo");
    // Installed before the component is added, so that its start-up already finds the fake.
    IAdNetwork::SetCurrent(&network);
    calls.clear();
    engine::Log::Clear();
    engine::GameObject::Create("Ads").AddComponent<DirectAds>();
    game.RunFrames(1);
    EXPECT_TRUE(engine::Log::Contains("App ID is undefined"));
    // The trailing blank is the empty identifier: the network is still initialised, but no unit is
    // created or loaded.
    EXPECT_EQ(calls, std::vector<std::string>{"Initialize "});
    EXPECT_TRUE(network.video.events.closed != nullptr);  // handlers attached all the same
    // The current network is a static pointer to a local object, so it has to be cleared before
    // the test returns.
    IAdNetwork::SetCurrent(nullptr);
}

TEST(DirectAds, RequestsInOrderShowsOnlyWhenLoadedAndReloadsAfterAClose) {
    FakeNetwork network;  // outlives the scene, as the network's objects do
    auto game = testing::Game::Start("Logo");
    IAdNetwork::SetCurrent(&network);
    calls.clear();
    auto& ads = engine::GameObject::Create("Ads").AddComponent<DirectAds>();
    // The blanks around the identifier are deliberate: the expected call is "Initialize app-1", so
    // it must be trimmed first.
    ads.androidAppId = " app-1 ";
    ads.androidInterstitialId = "inter-1";
    ads.androidRewardedId = "video-1";
    game.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize app-1", "CreateInterstitial inter-1", "interstitial.Load",
                                               "video.Load video-1"}));
    calls.clear();
    ads.ShowInterstitial();
    ads.ShowRewardedVideo();
    EXPECT_TRUE(calls.empty());  // nothing loaded yet
    network.last->loaded = true;
    network.video.loaded = true;
    ads.ShowInterstitial();
    ads.ShowRewardedVideo();
    EXPECT_EQ(calls, (std::vector<std::string>{"interstitial.Show", "video.Show"}));
    calls.clear();
    // A closed interstitial is used up, so it is destroyed and a new unit made, after which `last`
    // points to the second one. The rewarded video is one lasting object and is merely loaded
    // again.
    network.last->events.closed();
    network.video.events.closed();
    EXPECT_EQ(calls, (std::vector<std::string>{"interstitial.Destroy", "CreateInterstitial inter-1", "interstitial.Load",
                                               "video.Load video-1"}));
    IAdNetwork::SetCurrent(nullptr);
}

TEST(AnalyticsStarter, OneSessionPerRunWithTheFirstMatchingKey) {
    FakeAnalytics analytics;
    IAnalytics::SetCurrent(&analytics);
    // The expected session carries the second key: the first entry's title does not match, and the
    // list is not followed on to the third.
    AnalyticsStarter::titleKeys = {{"Nothing", "KEY00000000000000001"}, {"Chatty", "KEY00000000000000002"},
                                   {"Pets", "KEY00000000000000003"}};
    // The flag and the keys are static, so they are set before the start scene comes up and its
    // starter runs.
    PlayerPrefsKey::IsFirstLoad = true;
    auto game = testing::Game::Start("Logo");
    game.RunFrames(1);
    engine::GameObject::Create("Second").AddComponent<AnalyticsStarter>();  // a second logo in the same run
    game.RunFrames(1);
    EXPECT_EQ(analytics.sessions, std::vector<std::string>{"|KEY00000000000000002"});
    AnalyticsStarter::titleKeys.clear();
    IAnalytics::SetCurrent(nullptr);
}
