/*
 * Passes each ad request to one replaceable provider and reports the end of interstitials back to
 * the callers. The first live instance keeps itself across scene loads, starts with a
 * NullAdProvider and may be given another at any time through SetProvider. Results return by two
 * routes: the callback handed to the provider's Show, or the provider's close event, which Relay
 * passes on to InterstitialClosed. Scene changes after an ad hang on one of these routes.
 */
#include "ads/MobileAdsManager.h"

#include "ads/NullAdProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

engine::Weak<MobileAdsManager> MobileAdsManager::Instance;

namespace {
// A namespace constant whose initialiser registers the reset hook at program start; the comma
// expression exists only to give it a value.
const bool registered = (engine::Runtime::OnReset([] { MobileAdsManager::Instance.reset(); }), true);
constexpr const char* kRelay = "Relay";
constexpr const char* kLoadNextScene = "LoadNextScene";
}  // namespace

void MobileAdsManager::Awake() {
    MobileAdsManager* live = Instance.get();
    // The copy returns before it gets a provider, so its Provider stays null; the null checks in
    // the other methods cover that case.
    if (live && live != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    Provider = std::make_shared<NullAdProvider>();
    // Attached under this owner and a fixed name, the same pair that OnDestroy and SetProvider use
    // to detach it.
    Provider->OnInterstitialClosed.Add(this, kRelay, [this] { Relay(); });
    if (_autoInitialize) Initialize();
}

void MobileAdsManager::OnDestroy() {
    // The provider is shared and may outlive the service, and the relay handler holds a bare
    // `this`, so it has to be detached here.
    if (Provider) Provider->OnInterstitialClosed.Remove(this, kRelay);
}

void MobileAdsManager::Initialize() {
    if (_isInitialized) return;
    // Set before the provider is called, so a nested or repeated call returns at once and the
    // provider is initialised only once from here.
    _isInitialized = true;
    if (Provider) Provider->Initialize();
    LogMessage("MobileAdsManager initialized");
}

void MobileAdsManager::SetProvider(std::shared_ptr<IAdProvider> provider) {
    // Without this, an old provider still held elsewhere would go on raising this service's event.
    // An ad it is still showing no longer reports its close here.
    if (Provider) Provider->OnInterstitialClosed.Remove(this, kRelay);
    // Replaced before the assignment, so Provider is not null from here on and TypeName below
    // needs no check.
    if (!provider) provider = std::make_shared<NullAdProvider>();
    Provider = std::move(provider);
    Provider->OnInterstitialClosed.Add(this, kRelay, [this] { Relay(); });
    // A provider that arrives after initialisation is caught up now; one that arrives earlier
    // waits for Initialize.
    if (_isInitialized) Provider->Initialize();
    LogMessage(std::string("Ad provider set to: ") + Provider->TypeName());
}

bool MobileAdsManager::IsInterstitialReady() const { return Provider && Provider->IsReady(AdType::Interstitial); }
bool MobileAdsManager::IsRewardedAdReady() const { return Provider && Provider->IsReady(AdType::Rewarded); }
bool MobileAdsManager::IsVideoAdReady() const { return Provider && Provider->IsReady(AdType::Video); }

void MobileAdsManager::ShowInterstitial() {
    LogMessage("ShowInterstitial requested");
    // The close of this ad also goes through Relay, so a handler still waiting from
    // ShowInterstitialAds runs then too.
    if (Provider) Provider->Show(AdType::Interstitial);
}

void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
    LogMessage("ShowInterstitialAds requested, nextScene: " + nextScene);
    // The scene change runs once: from the close event, or at once when nothing was shown.
    // Each request's handler has a name of its own, so that it removes itself and no other.
    static int requests = 0;
    // The counter is shared by all calls and gives "LoadNextScene#1", then "LoadNextScene#2", and
    // so on.
    std::string handler = std::string(kLoadNextScene) + "#" + std::to_string(++requests);
    // Shared because `change` is copied into the event: the copy there and the one called below
    // must see the same flag.
    auto ran = std::make_shared<bool>(false);
    auto change = [this, nextScene, ran, handler] {
        if (*ran) return;
        *ran = true;
        InterstitialClosed.Remove(this, handler);
        engine::SceneManager::LoadSceneAsync(nextScene);
    };
    // Added before Show, so a provider that raises its close event inside Show still finds the
    // handler.
    if (!nextScene.empty()) InterstitialClosed.Add(this, handler, change);
    bool shown = Provider && Provider->Show(AdType::Interstitial);
    // Covers a missing provider as well as a refused ad. If the handler already ran during Show,
    // the flag makes this call do nothing.
    if (!shown && !nextScene.empty()) change();
}

// Common path of the rewarded and video requests that carry a callback; the forms without one call
// the provider's one-argument Show themselves.
void MobileAdsManager::ShowWithResult(AdType type, const char* request, AdShowCallback callback) {
    LogMessage(request);
    if (!Provider) return;
    // The caller's callback goes to the provider in a wrapper; without one the provider gets none.
    if (callback)
        Provider->Show(type, [callback](ShowResult r) { callback(r); });
    else
        Provider->Show(type, nullptr);
}

// A simple callback drops the result.
static AdShowCallback DropResult(AdShowCallbackSimple callback) {
    // An empty callback must stay empty: wrapped in a lambda it would look set to ShowWithResult,
    // and calling it would throw std::bad_function_call.
    if (!callback) return nullptr;
    return [callback](ShowResult) { callback(); };
}

void MobileAdsManager::ShowRewardedAd(AdShowCallback callback) {
    ShowWithResult(AdType::Rewarded, "ShowRewardedAd requested", std::move(callback));
}

void MobileAdsManager::ShowRewardedAd(AdShowCallbackSimple callback) {
    ShowWithResult(AdType::Rewarded, "ShowRewardedAd requested", DropResult(std::move(callback)));
}

void MobileAdsManager::ShowRewardedAd() {
    LogMessage("ShowRewardedAd requested");
    if (Provider) Provider->Show(AdType::Rewarded);
}

void MobileAdsManager::ShowVideoAd(AdShowCallback callback) {
    ShowWithResult(AdType::Video, "ShowVideoAd requested", std::move(callback));
}

void MobileAdsManager::ShowVideoAd(AdShowCallbackSimple callback) {
    ShowWithResult(AdType::Video, "ShowVideoAd requested", DropResult(std::move(callback)));
}

void MobileAdsManager::ShowVideoAd() {
    LogMessage("ShowVideoAd requested");
    if (Provider) Provider->Show(AdType::Video);
}

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
    LogMessage("ShowSpecialVideo requested, nextScene: " + nextScene);
    if (!Provider) return;
    if (nextScene.empty()) {
        Provider->Show(AdType::Video);
        return;
    }
    // The result is ignored, so a skipped or failed video changes the scene too. This uses the
    // callback and not InterstitialClosed, which is only for interstitials.
    Provider->Show(AdType::Video, [nextScene](ShowResult) { engine::SceneManager::LoadSceneAsync(nextScene); });
}

void MobileAdsManager::ShowBannerAds(int anchor) {
    // An anchor outside 0 to 8 is logged as "Unknown", yet the number goes to the provider
    // unchanged.
    LogMessage(std::string("ShowBannerAds requested at ") + BannerAnchorName(anchor));
    if (Provider) Provider->ShowBanner(anchor);
}

void MobileAdsManager::HideBannerAds() {
    LogMessage("HideBannerAds requested");
    if (Provider) Provider->HideBanner();
}

void MobileAdsManager::DestroyBanner() {
    LogMessage("DestroyBanner requested");
    if (Provider) Provider->DestroyBanner();
}

void MobileAdsManager::RequestInterstitial() {
    LogMessage("RequestInterstitial requested");
    if (Provider) Provider->RequestAd(AdType::Interstitial);
}

// Runs on the provider's close event, whichever request began the ad.
void MobileAdsManager::Relay() {
    LogMessage("Interstitial closed (from provider)");
    if (InterstitialClosed.HasHandlers()) InterstitialClosed.Raise();
}

void MobileAdsManager::LogMessage(const std::string& message) const {
    if (_debugLogs) engine::Log::Info("[MobileAdsManager] " + message);
}

void MobileAdsManager::Publish(engine::Fields& f) const {
    f.Add("provider", Provider ? Provider->TypeName() : "none");
    f.Add("initialized", _isInitialized);
    // Shows how many handlers still wait for a close, such as scene changes that have not run yet.
    f.Add("closedHandlers", InterstitialClosed.Count());
}
