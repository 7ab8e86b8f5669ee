/*
 * Starts the analytics session from the first component to awake while PlayerPrefsKey::IsFirstLoad
 * is set, and reports whether it did.
 */
#include "ads/AnalyticsStarter.h"

#include "ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "shell/PlayerPrefsKey.h"

void AnalyticsStarter::Awake() {
    if (!PlayerPrefsKey::IsFirstLoad) return;
    // Cleared before the session starts, so a later copy returns above and its `started` stays
    // false.
    PlayerPrefsKey::IsFirstLoad = false;
    const std::string product = engine::Application::productName();
    // The first match wins, so a longer fragment must stand before a shorter one it contains.
    for (const auto& [fragment, key] : titleKeys)
        if (!fragment.empty() && product.find(fragment) != std::string::npos) {
            _androidApiKey = key;
            break;
        }
    IAnalytics& analytics = IAnalytics::Current();
    analytics.SetVerboseLogging();
    analytics.StartSession(_iosApiKey, _androidApiKey);
    started = true;
}

void AnalyticsStarter::Assert(bool condition, const std::string& message, const engine::Object*) {
    if (!condition) engine::Log::Error(message);
}

void AnalyticsStarter::Publish(engine::Fields& f) const {
    f.Add("started", started);
    f.Add("_androidApiKey", _androidApiKey);
}
