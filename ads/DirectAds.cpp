/*
 * Drives the current ad network for one scene. Start initialises the network, hooks the shared
 * rewarded-video object and requests an interstitial and a video, while a banner waits for
 * RequestBanner. The handlers keep the cycle going: a closed interstitial or video requests the
 * next one, and a banner is shown as soon as it has loaded. Interstitial and banner belong to this
 * component; the video object belongs to the network and is only borrowed.
 */
#include "ads/DirectAds.h"

#include "engine/core/Log.h"

using engine::Log;

namespace {
// Identifiers typed with stray blanks still work, and one of blanks only becomes empty, which the
// request methods take as not set.
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    auto a = s.find_first_not_of(ws);
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}
}  // namespace

void DirectAds::Start() {
    const std::string appId = Trim(androidAppId);
    // Only a warning: initialisation goes on with the empty id.
    if (appId.empty()) Log::Warning("App ID is undefined");
    IAdNetwork& network = IAdNetwork::Current();
    network.Initialize(appId);
    // Must be set before RequestRewardedVideo below, which does nothing while the pointer is null.
    _video = &network.RewardedVideo();
    auto& e = _video->events;
    e.loaded = [] { Log::Info("DirectAds: rewarded video loaded"); };
    e.failedToLoad = [](const std::string& m) { Log::Info("DirectAds: rewarded video failed to load: " + m); };
    e.opening = [] { Log::Info("DirectAds: rewarded video opening"); };
    e.started = [] { Log::Info("DirectAds: rewarded video started"); };
    e.rewarded = [](double amount, const std::string& type) {
        Log::Info("DirectAds: rewarded video rewarded " + engine::Fields::Format(amount) + " " + type);
    };
    // Held weakly because the network's object can raise the event after this component is gone;
    // then only the log line is written.
    e.closed = [self = engine::Weak<DirectAds>(this)] {
        if (self) self->RequestRewardedVideo();
        Log::Info("DirectAds: rewarded video closed");
    };
    e.leaving = [] { Log::Info("DirectAds: rewarded video left the application"); };
    RequestInterstitial();
    RequestRewardedVideo();
}

void DirectAds::OnDestroy() {
    // The network's video object outlives the scene: its handlers must not reach this one.
    if (_video) _video->events = {};
    DestroyBanner();
    DestroyInterstitial();
}

// Hooks the log lines and follow-up actions of one unit. `kind` is copied into each handler, since
// the handlers outlive this call.
void DirectAds::Attach(AdNetworkEvents& e, const std::string& kind, bool isBanner) {
    e.loaded = [self = engine::Weak<DirectAds>(this), kind, isBanner] {
        Log::Info("DirectAds: " + kind + " loaded");
        // Loading is asynchronous from the caller's view, so a banner is shown from here and not
        // from RequestBanner.
        if (isBanner && self) self->ShowBanner();
    };
    e.failedToLoad = [kind](const std::string& m) { Log::Info("DirectAds: " + kind + " failed to load: " + m); };
    e.opening = [kind] { Log::Info("DirectAds: " + kind + " opening"); };
    e.closed = [self = engine::Weak<DirectAds>(this), kind, isBanner] {
        Log::Info("DirectAds: " + kind + " closed");
        if (!isBanner && self) self->RequestInterstitial();
    };
    e.leaving = [kind] { Log::Info("DirectAds: " + kind + " left the application"); };
}

void DirectAds::RequestInterstitial() {
    const std::string unit = Trim(androidInterstitialId);
    if (unit.empty()) return;
    // Only one interstitial is held at a time, so the old one is destroyed before its replacement
    // is made.
    DestroyInterstitial();
    _interstitial = IAdNetwork::Current().CreateInterstitial(unit);
    // Handlers go on before Load, so an event raised during the load is not missed.
    Attach(_interstitial->events, "interstitial", false);
    _interstitial->Load();
}

void DirectAds::RequestRewardedVideo() {
    const std::string unit = Trim(androidRewardedId);
    if (unit.empty() || !_video) return;
    _video->Load(unit);
}

void DirectAds::RequestBanner(int position) {
    const std::string unit = Trim(androidBannerId);
    if (unit.empty()) return;
    // A second request replaces the banner, even when it asks for the same position.
    DestroyBanner();
    _banner = IAdNetwork::Current().CreateBanner(unit, position);
    Attach(_banner->events, "banner", true);
    _banner->Load();
}

void DirectAds::ShowBanner() {
    if (_banner) _banner->Show();
}

void DirectAds::ShowInterstitial() {
    // Asking too early shows nothing and is not remembered; the caller has to ask again once the
    // ad is loaded.
    if (_interstitial && _interstitial->IsLoaded()) _interstitial->Show();
}

void DirectAds::ShowRewardedVideo() {
    if (_video && _video->IsLoaded()) _video->Show();
}

void DirectAds::DestroyBanner() {
    // Destroy tells the network to drop its side before the object is freed; with no banner both
    // steps do nothing, so repeated calls are harmless.
    if (_banner) _banner->Destroy();
    _banner.reset();
}

void DirectAds::DestroyInterstitial() {
    if (_interstitial) _interstitial->Destroy();
    _interstitial.reset();
}

void DirectAds::Publish(engine::Fields& f) const {
    f.Add("hasInterstitial", _interstitial != nullptr);
    f.Add("hasBanner", _banner != nullptr);
}
